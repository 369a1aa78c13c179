/*
 * Finds what earlier reports hand on to the open one: orders, pools and the pool operator.
 * source_report() picks the report to continue, and its number is then given to open_orders() and
 * pools(). Reports are chosen in newest(), which applies the scope and, while modifying, the limit
 * to earlier reports. Everything is read from the database at the time of the call, and nothing is
 * written.
 */
#include "inspection_forms/core/history.h"

#include "records/stored_report.h"

namespace korvane {

// The header is copied, so later edits to the report's date or establishment don't reach this
// object. The database and the Kind are only referred to and must outlive it.
History::History(Database& db, const Inspection& report, std::optional<int> sub_num, bool modifying)
    : db_(db), kind_(*report.kind), header_(report.current_insp), sub_num_(sub_num), modifying_(modifying)
{
}

// The report being modified is tried first; if its type or sub-facility doesn't fit, the search
// falls back to the reports before it.
std::optional<QString> History::source_report() const
{
    const QString passes_orders_on = "+insptype IN ('1', '2', '4')";
    const auto itself = modifying_ ? newest(passes_orders_on, true) : std::nullopt;
    return itself ? itself : newest(passes_orders_on);
}

std::vector<Order> History::open_orders(const QString& source) const
{
    // Orders that the report carries are told from its own by their code, and keep code and date
    // as saved.
    if (modifying_ && source == header_.rptnumber) {
        auto orders = db_.all<Order>("SELECT * FROM " + kind_.order_table +
                                         " WHERE rptnumber = ? AND ord_code IN (?, ?) ORDER BY +order_num, rowid",
                                     {source, OrderCode::reissued, OrderCode::cleared});
        weigh_orders(db_, kind_, orders, Reweigh::all);
        return orders;
    }
    auto orders = db_.all<Order>("SELECT * FROM " + kind_.order_table +
                                     " WHERE rptnumber = ? AND NOT clrd AND NOT cos ORDER BY +order_num, rowid",
                                 {source});
    // These are copies in memory: they take the open report's number, while the rows of the source
    // stay as they are.
    for (Order& order : orders) {
        order.rptnumber = header_.rptnumber;
        order.ord_code = OrderCode::reissued; // inspdate stays the day of first issue
    }
    weigh_orders(db_, kind_, orders, Reweigh::all);
    return orders;
}

// Runs source_report() once for each sub-facility number found, with negative numbers counted as
// 0. A scope without a source adds nothing.
std::vector<Order> History::establishment_open_orders() const
{
    std::vector<Order> orders;
    for (const int sub_num :
         db_.all<int>("SELECT DISTINCT max(sub_num, 0) FROM " + kind_.header_table + " WHERE licennum = ? ORDER BY 1",
                      {header_.licennum})) {
        // Only the scope's number changes in the copy, so the report being modified is its own
        // source just in the scope it was saved under.
        History scope = *this;
        scope.sub_num_ = sub_num;
        if (const auto source = scope.source_report())
            std::ranges::move(open_orders(*source), std::back_inserter(orders));
    }
    return orders;
}

std::vector<Order> History::previous_cos() const
{
    // The condition "1" is true for every row, so the type of report doesn't matter.
    const auto previous = newest("1");
    if (!previous)
        return {};
    return db_.all<Order>(
        "SELECT * FROM " + kind_.order_table + " WHERE rptnumber = ? AND cos ORDER BY +order_num, rowid", {*previous});
}

std::vector<PoolData> History::pools(const QString& source) const
{
    auto pools = db_.all<PoolData>("SELECT * FROM swpldata WHERE rptnumber = ? ORDER BY rowid", {source});
    // Without a sub-facility, or with number 0, all pools of the report stay.
    if (of_subfacility())
        std::erase_if(pools, [this](const PoolData& pool) { return pool.sub_num != *sub_num_; });
    return pools;
}

PoolOperator History::pool_operator() const
{
    // Outside a sub-facility "NOT ?" is true and lets every certificate of the establishment
    // through; for sub-facility 3 only rows with sub_num 3 are left.
    return db_.value<PoolOperator>(
        "SELECT * FROM pool_cpo WHERE estab = ? AND (NOT ? OR sub_num = ?) ORDER BY insp_date DESC, rptnumber DESC",
        {header_.licennum, of_subfacility(), sub_num_.value_or(0)});
}

std::optional<QString> History::newest(const QString& condition, bool itself) const
{
    // Placeholders are filled by position, so each clause must be added together with its
    // arguments, in the same order.
    QString where = "licennum = ? AND " + condition;
    QVariantList arguments = {header_.licennum};
    // A plan review goes on from the lodging reports, but a lodging inspection does not take up a plan review's orders.
    if (!kind_.is_plan_review)
        where += " AND " + kind_.own_reports();
    if (sub_num_) {
        where += " AND max(sub_num, 0) = ?";
        arguments << *sub_num_;
    }
    if (itself) {
        where += " AND rptnumber = ?";
        arguments << header_.rptnumber;
    } else if (modifying_) {
        where += " AND +rptnumber <> ? AND (+inspdate, +rptnumber) < (?, ?)";
        // Day and number are compared as a pair: for a report of 5 May, one of the same day counts
        // only if its number is lower, and one of 4 May whatever its number.
        arguments << header_.rptnumber << header_.inspdate << header_.rptnumber;
    }
    // A "+" keeps SQLite off that field's index: an establishment's few reports are found by its number.
    return db_.first<QString>(QString("SELECT rptnumber FROM %1 WHERE %2 ORDER BY +inspdate DESC, +rptnumber DESC")
                                  .arg(kind_.header_table, where),
                              arguments);
}

} // namespace korvane
