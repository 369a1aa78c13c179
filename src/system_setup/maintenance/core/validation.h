#pragma once

#include "platform/progress.h"
#include "records/installation.h"

namespace korvane {

/// Checks the database file, and its tables, indexes and views against their description; repairs nothing. Writes the
/// findings to `validate_data.txt` in the installation folder and returns that file's path. Throws Failure if another
/// program has the database open.
QString validate_database(Installation& site, const Progress& progress = no_progress);

} // namespace korvane
