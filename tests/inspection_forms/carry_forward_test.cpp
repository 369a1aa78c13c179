/*
 * Checks which orders of earlier reports a food or MHRC report takes over when an establishment is
 * selected, and what the user is told about it. The fixture stores reports dated back from the
 * installation's today. An OpenReport is then opened on top of them, and select fills past_orders
 * and previous_cos. Expected messages and questions have to be announced before the step that
 * raises them.
 */
#include "inspecting.h"

namespace korvane::test {
namespace {

const Kind& food = kind(KindId::food);

struct CarryForward : testing::Test {
    // Dates are given as days before today, so a smaller number means a newer report. A sub_num of
    // 0 stands for the establishment as a whole.
    InspectionHeader report(int days_ago, const QString& type, std::vector<Order> orders, int sub_num = 0)
    {
        return site.add_report(KindId::food, diner,
                               {.sub_num = sub_num, .inspdate = site.today().addDays(-days_ago), .insptype = type},
                               std::move(orders));
    }

    TestInstallation site;
    // Has to stay below site, since members are initialised in the order of their declaration and
    // this one is made by site.
    Establishment diner = site.add_licensed({.name = "Diner"});
};

} // namespace

TEST_F(CarryForward, TakesTheOpenOrdersOfTheNewestSourceReport)
{
    const QDate first_issue(2025, 1, 2);
    // This report and the next share a date, so the later number decides. The reports of types 5
    // and 3 are newer still, but their open orders are not carried.
    report(30, "1", {{.order_num = "older number"}});
    // Only A and B are open: an order corrected on site or cleared is not outstanding, which makes
    // the two in the message.
    report(30, "2",
           {{.order_num = "B", .cbo = true},
            {.order_num = "A", .ord_code = "2", .inspdate = first_issue},
            {.order_num = "on site", .cos = true},
            {.order_num = "cleared", .ord_code = "3", .clrd = true}});
    report(20, "5", {{.order_num = "declined"}});
    report(10, "3", {{.order_num = "construction"}, {.order_num = "newest on site", .cos = true}});
    site.add_report(KindId::food, site.add_licensed({.estab = "000000"}), {}, {{.order_num = "of another"}});

    OpenReport open(site, new_start(site, food));
    // An order can be added before an establishment is chosen. Selecting one must then write its
    // number into that order too.
    open.report.current_orders = {{.order_num = "added before"}};
    site.user.expect_message("There are 2 outstanding orders for this establishment.");
    open.select({diner});

    // The carried orders come sorted by number, though B was stored first. A keeps the day it was
    // first issued, and B, a first issue until now, becomes reissued.
    EXPECT_EQ(numbers(open.report.past_orders), (QStringList{"A", "B"}));
    EXPECT_EQ(open.report.past_orders[0].inspdate, first_issue);
    EXPECT_EQ(open.report.past_orders[1].ord_code, OrderCode::reissued);
    // Orders corrected on site follow another rule: they come from the newest report of all, even
    // a construction one, and the older "on site" is left out.
    EXPECT_EQ(numbers(open.previous_cos), QStringList{"newest on site"});
    EXPECT_EQ(open.report.current_orders[0].e_num, diner.estab);
    EXPECT_EQ(open.zcaption, "Food & Beverage Full Inspection: Diner");

    // An establishment without reports must empty both lists, or it would keep the orders of the
    // diner.
    open.select({site.add_licensed()});
    EXPECT_TRUE(open.report.past_orders.empty());
    EXPECT_TRUE(open.previous_cos.empty());
}

TEST_F(CarryForward, KeepsToTheChosenScope)
{
    report(30, "1", {{.order_num = "bar"}}, 2);
    report(20, "1", {{.order_num = "whole"}});
    report(10, "1", {{.order_num = "deli"}}, 1);
    struct Case {
        std::optional<Subfacility> subfacility;
        const char *carried, *place, *caption_end;
    };
    OpenReport open(site, new_start(site, food));
    // A given subfacility limits the search to its own reports, and number 0 to those on the whole
    // establishment. Without one the newest report counts, whichever part it was for, so "deli" is
    // carried.
    for (const Case& c : {Case{Subfacility{.facility_id = 2, .desc = "Bar"}, "bar", "establishment sub-facility.",
                               "Diner; Sub-Facility: Bar"},
                          {Subfacility(), "whole", "establishment.", "Diner"},
                          {std::nullopt, "deli", "establishment.", "Diner"}}) {
        site.user.expect_message(QString("There is 1 outstanding order for this ") + c.place);
        // The same report is selected into three times, so each list must replace the one before
        // and not add to it.
        open.select({diner, Directory::licensed, c.subfacility});
        EXPECT_EQ(numbers(open.report.past_orders), QStringList{c.carried});
        EXPECT_TRUE(open.zcaption.endsWith(c.caption_end)) << open.zcaption;
    }
}

TEST_F(CarryForward, FollowsTheReportsType)
{
    report(30, "1", {{.order_num = "A"}});
    struct Case {
        const Kind& kind;
        const char* type;
        std::optional<Answer> answer;
        Facility facility;
        std::size_t carried;
        const char *type_after, *word;
    };
    const Facility non_licensed{diner, Directory::non_licensed};
    // For type 4 the user is asked whether it is a partial inspection. Yes keeps the type and
    // carries the order; no turns it into type 5, which carries nothing. The non-licensed
    // directory gives "Partial-NOO" for food but plain "Partial" for MHRC.
    for (const Case& c : {Case{food, "3", {}, {diner}, 0, "3", "Construction"},
                          {food, "4", Answer::yes, {diner}, 1, "4", "Partial"},
                          {food, "4", Answer::no, non_licensed, 0, "5", "Partial-NOO"},
                          {food, "4", Answer::no, {diner, Directory::licensed, Subfacility()}, 0, "5", "Partial"},
                          {kind(KindId::mhrc), "4", Answer::no, {diner}, 0, "5", "Partial-NOO"},
                          {kind(KindId::mhrc), "4", Answer::no, non_licensed, 0, "5", "Partial"}}) {
        // Selecting can change the type, so each case needs a report of its own.
        OpenReport open(site, new_start(site, c.kind, c.type));
        if (c.answer)
            site.user.expect_question("\"Partial-Inspection\"", *c.answer);
        if (c.carried > 0)
            site.user.expect_message("There is 1 outstanding order");
        open.select(c.facility);
        EXPECT_EQ(open.report.past_orders.size(), c.carried);
        EXPECT_EQ(open.header().insptype, c.type_after);
        EXPECT_EQ(open.report.zinspection_type, c.word);
        // The longer word is kept for the report, and the caption does not show it.
        EXPECT_FALSE(open.zcaption.contains("NOO"));
    }
}

TEST_F(CarryForward, AModificationGoesOnFromWhatTheReportBeingModifiedCarries)
{
    // With today at 2026-06-15 this is 2026-05-16, the date the carried orders must still have in
    // the database at the end.
    const QDate first_issue = site.today().addDays(-30);
    report(30, "1",
           {{.order_num = "still open"}, {.order_num = "cleared on it"}, {.order_num = "before on site", .cos = true}});
    const auto modified =
        report(20, "1",
               {{.order_num = "still open", .ord_code = "2", .inspdate = first_issue},
                {.order_num = "cleared on it", .ord_code = "3", .inspdate = first_issue, .clrd = true},
                {.order_num = "own"},
                {.order_num = "own on site", .cos = true}});
    report(10, "1", {{.order_num = "after"}});

    // Opening for modification describes the report's own carried orders: the one with code 2 is
    // reissued, the one marked clrd is cleared.
    site.user.expect_message("There is 1 reissued and 1 cleared order");
    OpenReport open(site, {&food, modified.rptnumber, true});
    EXPECT_EQ(open.zcaption, "Food & Beverage Inspection (Modify): Diner; ");
    EXPECT_EQ(numbers(open.previous_cos), QStringList{"before on site"});

    // Its own orders are on it already, and a report made after it does not pass its orders back to it.
    open.header().inspdate = site.today().addDays(-5);
    // The new date is later than that of the report holding "after", so a choice by date alone
    // would take that one over. The message counts only "still open", while the cleared order
    // stays in the list.
    site.user.expect_message("There is 1 outstanding order for this establishment.");
    open.select({diner});
    EXPECT_EQ(numbers(open.report.past_orders), (QStringList{"cleared on it", "still open"}));
    EXPECT_EQ(open.report.past_orders[1].inspdate, first_issue);
    EXPECT_EQ(numbers(open.report.current_orders), (QStringList{"own", "own on site"}));

    print(open);
    close(site, open, Answer::yes);
    // Four rows prove that selecting again doubled nothing. Carried orders keep their first date,
    // and the report's own take the new one, five days before today.
    EXPECT_EQ(
        site.db().texts("SELECT order_num || ' ' || ord_code || ' ' || inspdate FROM food_det WHERE rptnumber = ? "
                        "ORDER BY 1",
                        {modified.rptnumber}),
        (QStringList{"cleared on it 3 2026-05-16", "own 1 2026-06-10", "own on site 1 2026-06-10",
                     "still open 2 2026-05-16"}));
}

TEST_F(CarryForward, AModificationSaysWhatItCarries)
{
    struct Case {
        KindId kind;
        std::size_t reissued, cleared;
        const char* text;
    };
    // The verb follows the first count named. With two reissued and one cleared, food ends in
    // "orders" and MHRC in "order".
    for (const Case& c : {Case{KindId::food, 2, 3, "There are 2 reissued and 3 cleared orders"},
                          {KindId::food, 2, 1, "There are 2 reissued and 1 cleared orders"},
                          {KindId::mhrc, 2, 1, "There are 2 reissued and 1 cleared order"},
                          {KindId::food, 2, 0, "There are 2 reissued orders"},
                          {KindId::food, 1, 2, "There is 1 reissued order and 2 cleared orders"},
                          {KindId::food, 1, 1, "There is 1 reissued and 1 cleared order"},
                          {KindId::food, 1, 0, "There is 1 reissued order"},
                          {KindId::food, 0, 2, "There are 2 cleared orders"},
                          {KindId::food, 0, 1, "There is 1 cleared order"}}) {
        // A count of zero adds no orders, and the message then leaves that half out.
        std::vector<Order> orders(c.reissued, {.ord_code = "2"});
        orders.insert(orders.end(), c.cleared, {.ord_code = "3", .clrd = true});
        site.user.expect_message(QString(c.text) + " for this establishment.");
        // The report is opened only for its message, which comes while it is being constructed,
        // and is gone again at the end of the statement.
        OpenReport(site, {&kind(c.kind), site.add_report(c.kind, diner, {}, orders).rptnumber, true});
    }
}

} // namespace korvane::test
