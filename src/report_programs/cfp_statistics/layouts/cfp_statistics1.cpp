/*
 * Lays out counts that are already made as a printable document: a heading that words the choice,
 * then two groups of items, each with a table and a total. Nothing is counted here, so `choice`
 * must be the one that `statistics` was counted with, or the heading would describe other orders.
 */
#include "report_programs/cfp_statistics/layouts/cfp_statistics1.h"

#include "cfp_form/core/cfp_editions.h"
#include "cfp_form/core/cfp_items.h"
#include "printing/listing.h"
#include "records/text.h"

namespace korvane {
namespace {

// Takes the items from `first` to `last`, both included and counted from 1, so item 1 is read from
// items[0].
void add_items(Pager& pager, const CfpStatistics& statistics, const QString& title, int first, int last)
{
    std::vector<QVariantList> lines;
    CfpStatistics::Item sum;
    for (int number = first; number <= last; ++number) {
        const CfpStatistics::Item& item = statistics.items[number - 1];
        lines.push_back({QString::number(number), cfp_item_caption(number), item.orders, item.repeats});
        sum.orders += item.orders;
        sum.repeats += item.repeats;
    }
    ValueRows rows({{"Item", {}, 4}, {"Subject", {}, 70}, {"Orders", {}, 9}, {"Repeats", {}, 9}}, lines);
    pager.add(section_band(title));
    add_table(pager, rows);
    // Repeats are already among the orders and are not added to them: 12 orders with 3 repeats
    // read "12 orders, of which 3 repeats".
    pager.add(total_band(QString("Total: %L1 orders, of which %L2 repeats").arg(sum.orders).arg(sum.repeats)));
}

} // namespace

Document cfp_statistics1(Installation& site, const CfpStatisticsChoice& choice, const CfpStatistics& statistics)
{
    // No filter and a blank entry both read "All" in the heading.
    const QString inspector = choice.inspector.value_or(QString()).trimmed();
    const QString dates =
        choice.dates ? date_text(choice.dates->first) + " thru " + date_text(choice.dates->second) : "All";
    Pager pager = report_pager(
        site, {"CFP Statistics Report",
               {"Inspector ID: " + (inspector.isEmpty() ? "All" : inspector), "Orders first issued: " + dates,
                QString("Reports with uncleared orders: %L1").arg(statistics.reports)}});
    add_items(pager, statistics, "Foodborne Illness Risk Factors", 1, last_risk_factor);
    pager.page_break();
    // Starts right after the last item of the first group, so that each item stands in exactly one
    // table.
    add_items(pager, statistics, "Good Retail Practices", last_risk_factor + 1, CfpRecord::item_count);
    return std::move(pager).finish();
}

} // namespace korvane
