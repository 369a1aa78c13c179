/*
 * Settles interrupted copies in a fixed order, the data-set export first and then the backup.
 */
#include "system_setup/backup/core/cut_copies.h"

#include "system_setup/backup/core/backup.h"
#include "system_setup/exchange/data_sets/core/set_writer.h"

namespace korvane {

void finish_cut_copies(Installation& site)
{
    finish_cut_export(site);
    remove_cut_backup(site);
}

} // namespace korvane
