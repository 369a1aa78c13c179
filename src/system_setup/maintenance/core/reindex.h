#pragma once

#include "database/database.h"
#include "platform/progress.h"

namespace korvane {

/// Removes the indexes of every indexed table and builds the described ones from the rows, in one transaction.
/// Throws Failure if another program has the database open, a table is missing, or two rows share a primary key; and
/// if the whole database, checked at the end, is damaged.
void reindex(Database& db, const Progress& progress = no_progress);

} // namespace korvane
