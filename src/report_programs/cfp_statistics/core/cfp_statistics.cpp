/*
 * Counts uncleared food orders by CFP item in one pass over `food_det`, and lays the counts out as
 * a single row for export. The choice becomes the condition of the query, and the rules of
 * cfp_edition_58() tell which item an order number belongs to.
 */
#include "report_programs/cfp_statistics/core/cfp_statistics.h"

#include "cfp_form/core/cfp_editions.h"
#include "database/condition.h"
#include "database/schema.h"

namespace korvane {

CfpStatistics cfp_statistics(Database& db, const CfpStatisticsChoice& choice)
{
    Condition where{"NOT clrd"};
    if (choice.inspector) {
        // An entry longer than the field is cut to its width, so that its beginning can still
        // match.
        const int width = table("food_det").field("rptnumber").width;
        where &= starts_with_any("rptnumber", {choice.inspector->trimmed().left(width)});
    }
    if (choice.dates)
        where &= {"inspdate BETWEEN ? AND ?", {choice.dates->first, choice.dates->second}};
    // NOT INDEXED: an index on the dates would visit most of the table out of order.
    const QString sql = "SELECT order_num, ord_code = '2', rptnumber FROM food_det NOT INDEXED WHERE " + where.sql;

    CfpStatistics statistics;
    // Points into `statistics.items`, so `statistics` must stay where it is until the counting is
    // done. Items count from 1, the array from 0. An order number named by two rules goes to the
    // later one.
    QHash<QString, CfpStatistics::Item*> item_of;
    for (const CfpRule& rule : cfp_edition_58()) {
        for (const QString& order_num : rule.orders)
            item_of.insert(order_num, &statistics.items[rule.item - 1]);
    }

    QSet<QString> reports;
    for (Query rows = db.query(sql, where.arguments); rows.next();) {
        // Noted before the item is looked up, and in a set, so a report with three orders counts
        // once.
        reports << rows.text(2);
        if (CfpStatistics::Item* item = item_of.value(unpadded(rows.text(0)))) {
            ++item->orders;
            // SQLite gives the comparison with '2' as 1 or 0. Codes 1, 2 and 2 under one item thus
            // make 3 orders, 2 of them repeats.
            item->repeats += int(rows.integer(1));
        }
    }
    statistics.reports = int(reports.size());
    return statistics;
}

ValueRows cfp_statistics_row(const CfpStatistics& statistics)
{
    std::vector<Column> columns;
    QVariantList row;
    int number = 0;
    for (const CfpStatistics::Item& item : statistics.items) {
        const QString name = QString("ord_%1").arg(++number);
        // Two columns and two values are added for each item, in step: item 1 fills `ord_1` and
        // `ord_1r`.
        columns.insert(columns.end(), {{name}, {name + u'r'}});
        row << item.orders << item.repeats;
    }
    return {columns, std::vector{row}};
}

} // namespace korvane
