#pragma once

#include "database/database.h"
#include "records/inspection.h"

namespace korvane {

/// A saved report with all that belongs to it: orders, readings, CFP form, pools and their operator. The carried
/// orders, reissued and cleared, come in the order of their numbers. An unknown county code gives no county name.
std::optional<Inspection> load_inspection(Database& db, const Kind& kind, const QString& rptnumber);
/// Which stored orders weigh_orders() weighs: the cleared ones, for a reprint, which shows the others as they were
/// stored, or all, for a report that goes on from them.
enum class Reweigh { cleared, all };
/// A cleared order is stored without its weight. Read back, it takes the weight of its category again, so that the
/// score counts it once it is reopened; any other keeps its own. An order whose row names no category that is known,
/// as another program may write it, takes the weight of its catalogue entry instead, or keeps its own if it has none.
void weigh_orders(Database& db, const Kind& kind, std::vector<Order>& orders, Reweigh which);

} // namespace korvane
