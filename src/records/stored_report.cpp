/*
 * Rebuilds a saved report from its tables and gives stored orders their weights again. The header
 * is read first, and without it nothing else is looked up. Orders are then divided by their code,
 * the carried ones are sorted and weighed, and the extra tables of the food and pool kinds follow.
 * Table names are joined into the SQL, while the report number is bound as a parameter.
 */
#include "records/stored_report.h"

#include "records/establishment.h"

#include <QHash>

namespace korvane {
namespace {

template <Record R>
std::vector<R> rows_of(Database& db, const QString& table, const QString& rptnumber)
{
    return db.all<R>("SELECT * FROM " + table + " WHERE rptnumber = ? ORDER BY rowid", {rptnumber});
}

// If several rows have the report number, the one with the lowest rowid is taken.
template <Record R>
std::optional<R> first_of(Database& db, const QString& table, const QString& rptnumber)
{
    return db.first<R>("SELECT * FROM " + table + " WHERE rptnumber = ? ORDER BY rowid", {rptnumber});
}

} // namespace

std::optional<Inspection> load_inspection(Database& db, const Kind& kind, const QString& rptnumber)
{
    const auto header = first_of<InspectionHeader>(db, kind.header_table, rptnumber);
    if (!header)
        return std::nullopt;

    Inspection report{.kind = &kind, .current_insp = *header};
    report.current_insp.county = county_name(db, header->cnty_code);
    report.zinspection_type = inspection_type_word(header->insptype);

    for (Order& order : rows_of<Order>(db, kind.order_table, rptnumber)) {
        // The code alone decides the list. An order with a code other than these three goes into
        // neither.
        if (order.ord_code == OrderCode::issued)
            report.current_orders.push_back(std::move(order));
        else if (order.ord_code == OrderCode::reissued || order.ord_code == OrderCode::cleared)
            report.past_orders.push_back(std::move(order));
    }
    // A stable sort keeps orders of the same number in the rowid order in which they were read.
    std::ranges::stable_sort(report.past_orders, {}, &Order::order_num);
    weigh_orders(db, kind, report.past_orders, Reweigh::cleared);

    if (kind.is(KindId::food)) {
        report.current_foodtemp = rows_of<Reading>(db, "foodtemp", rptnumber);
        report.current_food_san = rows_of<Reading>(db, "food_san", rptnumber);
        report.fei_report = first_of<CfpRecord>(db, "fei_report", rptnumber);
    }
    if (kind.is(KindId::pool)) {
        report.temp_pool_data = rows_of<PoolData>(db, "swpldata", rptnumber);
        for (PoolData& pool : report.temp_pool_data)
            pool.settled_checks.set();
        // A pool report without an operator row gets a default PoolOperator.
        report.pool_cpo = first_of<PoolOperator>(db, "pool_cpo", rptnumber).value_or(PoolOperator());
    }
    return report;
}

void weigh_orders(Database& db, const Kind& kind, std::vector<Order>& orders, Reweigh which)
{
    const auto reweighed = [which](const Order& order) { return order.clrd || which == Reweigh::all; };
    // Spares the queries when the kind has no weights or no order qualifies.
    if (!kind.weighs_orders() || std::ranges::none_of(orders, reweighed))
        return;
    QHash<QString, int> weights;
    for (Query category = db.query("SELECT categ, wt FROM " + kind.category_table); category.next();)
        weights.insert(category.text(0), int(category.integer(1)));
    // A row that names no category, as another program may write it, weighs as its order does in the catalogue.
    const QString catalogue_weight = QString("SELECT c.wt FROM %1 o JOIN %2 c USING (categ) WHERE o.order_num = ?"
                                             " ORDER BY o.rowid LIMIT 1")
                                         .arg(kind.catalogue_table, kind.category_table);
    for (Order& order : orders) {
        if (!reweighed(order))
            continue;
        // If the category is known with weight 5, a cleared order gets 5, but one that is not
        // cleared keeps its own weight even under Reweigh::all. So Reweigh::all makes a difference
        // only for orders whose category is not found.
        const auto category = weights.constFind(order.categ);
        if (category == weights.cend())
            order.wt = db.first<int>(catalogue_weight, {order.matched_number()}).value_or(order.wt);
        else if (order.clrd)
            order.wt = *category;
    }
}

} // namespace korvane
