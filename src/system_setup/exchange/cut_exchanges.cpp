#include "system_setup/exchange/cut_exchanges.h"

#include "system_setup/exchange/committed_lists.h"
#include "system_setup/exchange/data_sets/core/import_export.h"
#include "system_setup/exchange/transfer/core/file_transfer.h"

namespace korvane {

std::vector<CommittedFiles> committed_files(Installation& site)
{
    std::vector<CommittedFiles> files = transfer_files(site);
    std::ranges::move(data_set_files(site), std::back_inserter(files));
    return files;
}

void finish_cut_exchanges(Installation& site)
{
    for (const CommittedFiles& place : committed_files(site))
        place.tell(site, finish_cut_lists(site, place.folder, place.names));
    forget_settled_tokens(site);
}

} // namespace korvane
