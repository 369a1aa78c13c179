#pragma once

#include "database/database.h"
#include "platform/progress.h"

#include <QStringList>

namespace korvane {

enum class ImportScope { all, directories, inspections };

/// The tables whose files an import needs, besides the marker.
QStringList imported_tables(ImportScope scope);

/// Merges the set in `folder` into the database, in one transaction. Establishments are added or updated; a report
/// that is held already stays exactly as it is; nothing is deleted. Throws a Failure that names the file at fault.
void merge_data_set(Database& db, const QString& folder, ImportScope scope, const Progress& progress = no_progress);

} // namespace korvane
