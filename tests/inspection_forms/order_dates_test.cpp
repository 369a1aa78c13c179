/*
 * Checks which date each order is stored under when a report is saved, then modified and saved
 * again, for five kinds of establishment. Each case starts from an earlier report with two orders,
 * clears one, leaves the other open and adds two new ones around a change of the report's date.
 * The stored rows are compared after both saves.
 */
#include "inspecting.h"
#include "inspection_forms/core/orders.h"

namespace korvane::test {

TEST(StoredOrders, CarryTheDatesThatTheirKindGivesThem)
{
    struct Case {
        KindId kind;
        const char *cleared, *open, *added;
        // True where an order added before the report's date was changed is first stored under the
        // day it was added, not under the changed date.
        bool new_keeps_day_of_adding;
    };
    // Four different days, so a stored date shows which rule produced it.
    const QDate first_issue(2026, 1, 5), added_on(2026, 6, 15), dated(2026, 6, 14), modified_to(2026, 6, 13);
    // A cleared order keeps the day of its first issue on every kind: were it filed under the report's day, clearing
    // it no longer on a modification would print that day as the one on which it was issued.
    for (const Case& c : {Case{KindId::food, "2-101.11", "2-501.11", "3-501.16A1", false},
                          {KindId::lodging, "01A", "03A", "05A", true},
                          {KindId::mhrc, "01A", "03A", "05A", true},
                          {KindId::pool, "01A1", "03A1", "10A1", true},
                          {KindId::youth, "01A", "03A", "05A", true}}) {
        const Kind& of = kind(c.kind);
        SCOPED_TRACE(of.order_table.toStdString());
        TestInstallation site;
        const Establishment place = site.add_licensed({}, c.kind);
        site.add_report(c.kind, place, {.inspdate = first_issue},
                        {site.order(c.kind, c.cleared), site.order(c.kind, c.open)});
        const Catalogue catalogue = load_catalogue(site.db(), of);
        const CatalogueOrder& added = *std::ranges::find(catalogue, c.added, &CatalogueOrder::order_num);
        // Gives each row as its code and date in the order of insertion, such as "3 2026-01-05".
        // Here 3 is the cleared order, 2 the one still open and 1 a new one.
        const auto stored = [&](const QString& rptnumber) {
            return site.db().texts("SELECT ord_code || ' ' || inspdate FROM " + of.order_table +
                                       " WHERE rptnumber = ? ORDER BY rowid",
                                   {rptnumber});
        };
        const auto day = [](QDate date) { return date.toString(Qt::ISODate); };

        OpenReport open(site, new_start(site, of));
        // The expected dates rest on the installation's today being added_on, so the case stops
        // here if it isn't.
        ASSERT_EQ(open.header().inspdate, added_on);
        site.user.expect_message("There are 2 outstanding orders for this establishment.");
        open.select({place});
        issue_order(open.report, added, {}, {});
        open.header().inspdate = dated; // the date is put right after the order was added
        // The same order is issued a second time, now under the changed date, so the two rows
        // differ only where the kind keeps the day of adding.
        issue_order(open.report, added, {}, {});
        set_cleared(open.report.past_orders.at(0), true, dated);
        print(open);
        close(site, open, Answer::yes);
        const QString rptnumber = open.header().rptnumber;
        // For food both new orders are stored under 2026-06-14; for lodging the first has
        // 2026-06-15 and the second 2026-06-14.
        EXPECT_EQ(stored(rptnumber),
                  (QStringList{"3 " + day(first_issue), "2 " + day(first_issue),
                               "1 " + day(c.new_keeps_day_of_adding ? added_on : dated), "1 " + day(dated)}));

        site.user.expect_message("There is 1 reissued and 1 cleared order for this establishment.");
        OpenReport again(site, {&of, rptnumber, true});
        again.header().inspdate = modified_to;
        print(again);
        close(site, again, Answer::yes);
        // On a modification both new orders move to 2026-06-13 on every kind, even where the first
        // save kept the day of adding. The past orders stay at 2026-01-05.
        EXPECT_EQ(stored(rptnumber), (QStringList{"3 " + day(first_issue), "2 " + day(first_issue),
                                                  "1 " + day(modified_to), "1 " + day(modified_to)}));
    }
}

} // namespace korvane::test
