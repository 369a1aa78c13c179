#pragma once

#include "database/database.h"
#include "records/inspection.h"

namespace korvane {

/// A saved report with all that belongs to it: orders, readings, CFP form, pools and their operator. The carried
/// orders, reissued and cleared, come in the order of their numbers. An unknown county code gives no county name.
std::optional<Inspection> load_inspection(Database& db, const Kind& kind, const QString& rptnumber);
/// A cleared order is stored without its weight. Read back onto a report that may reissue it, it takes the weight of
/// its category again, or, if its row names none that is known, that of its catalogue entry, so that the score counts
/// it once it is open.
void weigh_cleared_orders(Database& db, const Kind& kind, std::vector<Order>& orders);

} // namespace korvane
