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
    // Set up by whoever installed it, and free to be links to another disk, unlike what text names below a folder.
    QString path = folder;
    for (const char* name : {"data", "tables"})
        path = find_entry(path, name).value_or(QDir(path).filePath(name));
    return path;
}

} // namespace korvane
