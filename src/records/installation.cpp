#include "records/installation.h"

#include "platform/paths.h"
#include "records/report_numbers.h"

#include <QDir>

namespace korvane {

Installation::Installation(const QString& folder, const Surroundings& surroundings, Access access)
    : folder_(QDir(folder).absolutePath()), surroundings_(surroundings), settings_(Settings::load(folder_)),
      db_(tables_folder_of(folder_), access), report_number_at_opening_(current_report_numbers(db_).first())
{
}

QString Installation::tables_folder_of(const QString& folder)
{
    return path_below(folder, {"data", "tables"});
}

} // namespace korvane
