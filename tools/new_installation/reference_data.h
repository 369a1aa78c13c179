#pragma once

#include "database/database.h"

namespace korvane {

/// Fills a new database as it is delivered. Each CSV file of `reference_folder` fills the table of its name; its first
/// line names the fields. Throws a Failure that names the file and row of anything that does not fit.
void fill_delivered_data(Database& db, const QString& reference_folder);

} // namespace korvane
