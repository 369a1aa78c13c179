#pragma once

#include "database/database.h"
#include "records/inspection.h"

namespace korvane {

/// A saved report with all that belongs to it: orders, readings, CFP form, pools and their operator. The carried
/// orders, reissued and cleared, come in the order of their numbers. An unknown county code gives no county name.
std::optional<Inspection> load_inspection(Database& db, const Kind& kind, const QString& rptnumber);

} // namespace korvane
