#pragma once

#include "database/database.h"
#include "platform/progress.h"
#include "records/kind.h"

namespace korvane {

/// Gives each of the kind's order rows the catalogue's text of its order. Numbers match whole, whatever blanks
/// surround them. A row whose order is no longer in the catalogue keeps the text that was served.
void rebuild_order_texts(Database& db, const Kind& kind, const Progress& progress);

/// Trims the texts of the five catalogues and rebuilds all order texts from them, in one transaction.
void repair_database(Database& db, const Progress& progress = no_progress);

} // namespace korvane
