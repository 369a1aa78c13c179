#pragma once

#include "database/database.h"
#include "platform/progress.h"

// The central office's three files in the upload folder: lic_code.dbf, l_type.dbf and field_dl.dbf.

namespace korvane {

/// Reads all three to their ends. One that is missing, damaged, empty or lacks a field is a Failure that names it.
void check_incoming_files(const QString& folder, const Progress& progress);

enum class Reload {
    done,
    no_working_county, ///< The directory was kept.
    no_licences,       ///< The office sent none for the working counties, and the directory was kept.
};

/// Replaces the category codes, marks the cities of the working counties, and replaces the licensed directory with
/// its categories and mailing addresses by the office's for those counties. To be run inside a transaction.
Reload reload_from_incoming_files(Database& db, const QString& folder, const Progress& progress);

} // namespace korvane
