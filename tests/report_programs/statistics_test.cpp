/*
 * Checks which dates a period covers and what the statistics screen answers for a known history.
 * Each question is asked twice, first for the user's own records and then for all. One screen
 * serves the whole table of questions, so a list keeps its entry until a later case changes it,
 * and the order of the cases matters.
 */
#include "report_programs/statistics/ui/statistics.h"
#include "support/driving.h"
#include "support/test_installation.h"

namespace korvane::test {
namespace {

/// Today is 15 June 2026. The answers in the tests were worked out by hand from this history.
struct History : TestInstallation {
    History()
    {
        // The cities differ in case or by a longer name, so the count for Ashgrove shows that case
        // is ignored and the whole name compared: 2, without Ashgrove Heights.
        const Establishment diner = add_licensed({.city = "ASHGROVE"});
        add_licensed({.city = "Ashgrove Heights", .inactive = true});
        add_licensed({.city = "ashgrove", .cnty_code = "02"});
        add_non_licensed();

        const Order open{.order_num = "1"};
        const Order carried{.order_num = "1", .ord_code = OrderCode::reissued, .inspdate = {2025, 5, 4}};
        const Order cleared{.order_num = "2", .ord_code = OrderCode::cleared, .clrd = true};
        add_report(KindId::food, diner, {.inspdate = {2025, 5, 4}}, {open, {.order_num = "2"}});
        add_report(KindId::food, diner, {.inspdate = {2026, 5, 1}, .insptype = "2"}, {carried, cleared});
        add_report(KindId::food, diner, {.inspdate = {2026, 5, 31}, .insptype = "4"});
        // A report numbered ZZ99 counts among all records but not among the user's own, which is
        // where the two answers of a case part.
        add_report(KindId::food, diner, {.rptnumber = "ZZ99260001", .inspdate = {2026, 5, 9}}, {open, open});
        add_report(KindId::lodging, diner, {.inspdate = {2026, 3, 15}}, {open});
        const Establishment spa = add_licensed({.city = "Elsewhere", .cnty_code = "02"}, KindId::pool);
        add_report(KindId::pool, spa, {.rptnumber = "ZZ99250001", .inspdate = {2025, 8, 1}}); // due in August
        db().insert("food_det", Order{.rptnumber = "KR14990001"});                            // has no header
        // Changes just the rows already stored, so it has to come after the reports.
        db().execute("UPDATE food_det SET critical = 1 WHERE order_num = '1'");
    }
};

} // namespace

TEST(Statistics, PeriodsEndWhereTheCalendarSays)
{
    struct Case {
        Period period;
        QDate today, first, last;
        const char* text;
    };
    for (const Case& c : {
             // Three months before 31 May is 28 February; the span in the second case begins the
             // day after, on 1 March, while its text still names February. An empty last date
             // leaves the end open.
             Case{Period::last_month, {2026, 1, 31}, {2025, 12, 1}, {2025, 12, 31}, "in December"},
             {Period::last_3_months, {2026, 5, 31}, {2026, 3, 1}, {}, "since February"},
             {Period::last_6_months, {2026, 5, 10}, {2025, 11, 11}, {}, "since November"},
             {Period::three_years_ago, {2026, 5, 10}, {2023, 1, 1}, {2023, 12, 31}, "in 2023"},
             {Period::all, {2026, 5, 10}, {}, {}, "All"},
         }) {
        const DateSpan span = date_span(c.period, c.today);
        EXPECT_EQ(std::tie(span.first, span.last, span.text), std::tuple(c.first, c.last, QString(c.text)));
    }
}

TEST(Statistics, AnswersTheQuestionsAsAsked)
{
    History site;
    Statistics screen(site, DueWindow::three_months);
    show(screen);

    struct Case {
        const char* question;
        std::vector<std::pair<QString, QString>> choices;
        const char* answer;
        const char* own;
        const char* all;
    };
    const char* done = "How many inspections have I done...";
    const char* due = "How many inspections are due...";
    const char* most = "What is the most inspections per month...";
    const char* issued = "How many violations have I issued for...";
    const char* critical = "How many critical violations have I issued...";
    const char* area = "How many establishments are in...";
    const char* average = "Average violations per inspection...";
    const QString county = county_name(site.db(), "01");
    for (const Case& c : {
             // The first answer stays 0 until Combo13 has a choice. Last 3 Months begins on 16
             // March, so the lodging report of the 15th drops out. The most per month for All adds
             // up the best month of each kind: 2 food and 1 lodging make 3, and with all records 3
             // + 1 + 1 make 5. The average 1.333 is 4 violations over 3 inspections, 1.500 is 6
             // over 4, and a kind without inspections gives 0.000.
             Case{done, {{"Combo1", "All"}, {"Combo2", "All"}}, "zquestion1", "0", "0"},
             {done, {{"Combo13", "All"}}, "zquestion1", "4", "6"},
             {done, {{"Combo13", "Routine"}, {"Combo2", "Current Year"}}, "zquestion1", "1", "2"},
             {done, {{"Combo13", "All"}, {"Combo2", "Last 3 Months"}}, "zquestion1", "2", "3"},
             {due, {{"Combo3", "Lodging"}, {"Combo4", "High"}}, "zquestion2", "0", "0"},
             {due, {{"Combo3", "Swimming Pool/Spa"}}, "zquestion2", "1", "1"},
             {due, {{"Combo4", "Low"}}, "zquestion2", "0", "0"},
             {due, {{"Combo3", "All"}, {"Combo4", "All"}}, "zquestion2", "1", "1"},
             {most, {{"Combo8", "Food & Beverage"}}, "zquestion11", "2", "3"},
             {most, {{"Combo8", "All"}}, "zquestion11", "3", "5"},
             {issued, {{"Combo10", "All"}, {"Combo11", "All"}}, "zquestion3", "5", "7"},
             {issued, {{"Combo10", "Food & Beverage"}, {"Combo11", "Last Month"}}, "zquestion3", "1", "3"},
             {critical, {{"Combo12", "All"}}, "zquestion4", "2", "4"},
             {critical, {{"Combo12", "Last Year"}}, "zquestion4", "1", "1"},
             {area, {{"Combo5", "County"}}, "zquestion_area", "0", "0"},
             {area, {{"cboCounty", county}}, "zquestion_area", "2", "2"},
             {area, {{"Combo5", "City"}, {"cboCity", "Ashgrove"}}, "zquestion_area", "2", "2"},
             {area, {{"cboCity", "Elsewhere"}}, "zquestion_area", "1", "1"},
             {average, {{"Combo7", "Food & Beverage"}, {"Combo6", "All"}}, "zquestion_avg", "1.333", "1.500"},
             {average, {{"Combo6", "Current Year"}}, "zquestion_avg", "0.500", "1.000"},
             {average, {{"Combo7", "Youth Camp"}}, "zquestion_avg", "0.000", "0.000"},
         }) {
        // Choices pile up: the case that sets Low still has Swimming Pool/Spa in Combo3 from the
        // case before.
        for (const auto& [list, entry] : c.choices)
            choose(screen, list, entry);
        for (const char* expected : {c.own, c.all}) {
            click(screen, QString("Go: ") + c.question);
            EXPECT_EQ(find<QLineEdit>(screen, c.answer).text(), expected) << c.question << c.choices[0].second;
            // A toggle: pressed after the own answer it turns all records on, pressed after the
            // second it turns them off, so the next case begins with own records again.
            click(screen, "Querry All Records");
        }
    }

    // The typed 77 has to come out as it stands, so the print takes its answers from the screen
    // instead of working them out again. The other texts come from choices left by the cases
    // above.
    type(screen, "zquestion4", "77");
    const QString page = previewed_text([&] { click(screen, "Print Results"); });
    for (const char* text : {"Food & Beverage", "in May", "Youth Camp", "City: Elsewhere", "\n77\n"})
        EXPECT_TRUE(page.contains(text)) << text;
}

} // namespace korvane::test
