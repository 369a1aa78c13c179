#pragma once

#include "database/database.h"
#include "platform/progress.h"
#include "records/table_files.h"

// The central office's three files in the upload folder: lic_code.dbf, l_type.dbf and field_dl.dbf.

namespace korvane {

/// Reads all three to their ends. Returns what is wrong with the first that is missing, damaged, empty or lacks a
/// field, naming it, or nothing.
std::optional<QString> unreadable_incoming_file(const QString& folder, const Progress& progress);

/// For each of the three that the folder holds more than once, in names that differ only in letter case: a sentence
/// that names the one that is read and those that are not.
QStringList unread_namesakes(const QString& folder);

enum class Reload {
    done,
    no_working_county, ///< The directory was kept.
    no_licences,       ///< The office sent none for the working counties, and the directory was kept.
    unreadable,        ///< A file of the office could not be read, and all three were left unread.
};

struct Reloaded {
    Reload outcome = Reload::done;
    /// The texts of the rows loaded that the tables do not hold as the office's files give them: cut to their
    /// fields, or with characters that code page 1252 lacks.
    std::vector<AlteredText> texts;
};

/// Replaces the category codes, marks the cities of the working counties, and replaces the licensed directory with
/// its categories and mailing addresses by the office's for those counties. To be run inside a transaction.
Reloaded reload_from_incoming_files(Database& db, const QString& folder, const Progress& progress);
/// Marks the cities of the working counties, and only those, as selected.
void mark_working_cities(Database& db);

} // namespace korvane
