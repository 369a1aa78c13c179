#pragma once

#include "database/database.h"
#include "platform/progress.h"

namespace korvane {

/// Removes repeated rows, and rows whose report has no header, from the order, reading and pool tables; rebuilds the
/// order texts; and leaves the profile with one row for each chosen establishment. Of equal rows the first stays.
/// It is one transaction, and a Failure if another program has the database open. At the end it checks the whole
/// database, and a damaged one is a Failure too.
void duplicate_order_fix(Database& db, const Progress& progress = no_progress);

} // namespace korvane
