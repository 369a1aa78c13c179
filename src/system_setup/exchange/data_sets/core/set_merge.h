#pragma once

#include "database/database.h"
#include "platform/progress.h"
#include "records/table_files.h"

#include <QStringList>

namespace korvane {

enum class ImportScope { all, directories, inspections };

/// The tables whose files an import needs, besides the marker.
QStringList imported_tables(ImportScope scope);

/// What a merge met in the set's texts.
struct Merged {
    /// Texts longer than their fields. The set was refused for them, and nothing was changed.
    std::vector<AlteredText> too_long;
    /// Texts with characters that code page 1252 lacks, which were merged as they stand.
    std::vector<AlteredText> foreign;
};

/// Merges the set in `folder` into the database, in one transaction. Establishments are added or updated; a report
/// that is held already stays exactly as it is; nothing is deleted. A text longer than its field refuses the set
/// rather than be cut: the set stays as it is, with the whole text, and can be mended where it was made. The texts of
/// another code page go to `before_commit`, if it is given, just before the commit. Throws a Failure that names the
/// file at fault.
Merged merge_data_set(Database& db, const QString& folder, ImportScope scope, const Progress& progress = no_progress,
                      const std::function<void(const std::vector<AlteredText>& foreign)>& before_commit = {});

} // namespace korvane
