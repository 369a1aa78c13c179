/*
 * Checks which establishments are due for inspection and which reports count as the latest, by
 * adding reports at chosen distances from the installation's own today. Expected results are
 * mostly written as one joined string, so order is tested along with content: due activity comes
 * oldest first, latest activity newest first. Cases that share an installation empty foodinsp
 * before each round but keep the establishments, which then count as never inspected and stay off
 * the list.
 */
#include "records/activity.h"
#include "support/test_installation.h"

namespace korvane::test {
namespace {

// The kind's letter keeps two entries of one establishment apart, as in "Both L, Both F".
QString due_names(TestInstallation& site)
{
    QStringList names;
    for (const DueActivity& due : due_activity(site, DueWindow::now))
        names << due.name + u' ' + due.kind->archive_letter;
    return names.join(", ");
}

} // namespace

TEST(DueRule, FallsDueTheDayAfterTheIntervalLessTheWindow)
{
    TestInstallation site;
    // Each figure is the hazard's interval less the window: H has 365 days, M 548 and L 730, and
    // the windows take off 7, 30, 60 or 90. So L within a week gives 730 - 7 = 723, and the 724th
    // day is the first on which it is due.
    const struct {
        const char* hazard;
        DueWindow window;
        int last_day_not_due;
    } cases[] = {{"H", DueWindow::now, 365},         {"M", DueWindow::now, 548},
                 {"L", DueWindow::now, 730},         {"L", DueWindow::one_week, 723},
                 {"M", DueWindow::one_month, 518},   {"M", DueWindow::two_months, 488},
                 {"H", DueWindow::three_months, 275}};
    for (const auto& c : cases) {
        site.db().execute("DELETE FROM foodinsp");
        // Two establishments stand on either side of the limit, and only the one inspected a day
        // earlier may appear.
        for (const int days : {c.last_day_not_due, c.last_day_not_due + 1})
            site.add_report(KindId::food, site.add_licensed({.hazard = c.hazard}),
                            {.inspdate = site.today().addDays(-days)});

        auto due = due_activity(site, c.window);
        ASSERT_EQ(due.size(), 1u) << c.last_day_not_due;
        EXPECT_EQ(due[0].date.daysTo(site.today()), c.last_day_not_due + 1);

        // The main screen narrows the widest list it has read instead of asking again.
        std::erase_if(due = due_activity(site, DueWindow::three_months),
                      [&](const DueActivity& row) { return !is_due(row, site.today(), c.window); });
        ASSERT_EQ(due.size(), 1u) << c.last_day_not_due;
        EXPECT_EQ(due[0].date.daysTo(site.today()), c.last_day_not_due + 1);
    }
}

TEST(DueRule, TakesActiveEstablishmentsOfTheProfileInTheKindsTheyHold)
{
    TestInstallation site;
    // Each inspection falls one day after the one before, starting 999 days back. All are older
    // than the longest interval, and the order of the calls is the order of the list.
    int days = -1000;
    const auto inspect = [&](const Establishment& e, KindId kind = KindId::food) {
        site.add_report(kind, e, {.inspdate = site.today().addDays(++days)});
        return e;
    };
    // The inner call runs first, so lodging is the older of the two and comes first.
    const auto both = inspect(inspect(site.add_licensed({.name = "Both"}), KindId::lodging));
    site.db().update("l_type", {{"category", "SMBB"}}, "estab = ?", {both.estab});
    // A follow-up does not restart the interval, so this one remains due. The ordinary inspection
    // added in the next line does restart it.
    site.add_report(KindId::food, inspect(site.add_licensed({.name = "Followed up"})), {.insptype = "2"});
    site.add_report(KindId::food, inspect(site.add_licensed({.name = "Inspected again"})));
    site.add_licensed({.name = "Never inspected"});
    // From here on each establishment is long overdue but fails one condition, so that a missing
    // condition shows up as an extra name.
    inspect(site.add_non_licensed({.name = "Not licensed"}));
    inspect(site.add_licensed({.name = "Inactive", .inactive = true}));
    inspect(site.add_licensed({.name = "No county", .cnty_code = "ZZ"}));
    inspect(site.add_licensed({.name = "No risk", .hazard = "X"}));
    inspect(site.add_licensed({.name = "Other kind"}, KindId::pool));
    const auto foreign = inspect(site.add_licensed({.name = "Not in profile"}));
    site.db().update("selected_estab", {{"selected", false}}, "estab = ?", {foreign.estab});

    EXPECT_EQ(due_names(site), "Both L, Both F, Followed up F");
    // Under a local agency the lodging entry of "Both" drops out, while its food entry stays.
    update_setup(site.db(), {{"agcytype", "Local"}});
    EXPECT_EQ(due_names(site), "Both F, Followed up F");
}

TEST(DueRule, MergesSubFacilitiesWithTheWholeEstablishment)
{
    // A sub-facility is listed for itself only when it was inspected later than the whole; on a
    // tie, as in {3, 3}, the whole stands for both. The whole gives way when Kitchen 1 is later,
    // as in {3, 4, 3}, but stays when only Kitchen 2 is, as in {3, 2, 4}.
    const struct {
        std::vector<int> months; ///< Of the whole, then of each sub-facility; 0 for never. The third has no record.
        const char* rows;
    } cases[] = {
        {{3, 2, 4}, "0 in 3, 2 Kitchen 2 in 4"},
        {{3, 4, 3}, "1 Kitchen 1 in 4"},
        {{3, 3}, "0 in 3"},
        {{0, 5, 4}, "2 Kitchen 2 in 4, 1 Kitchen 1 in 5"},
        {{3, 0, 0, 4}, "0 in 3"},
        {{3, 4, 0, 2}, "1 Kitchen 1 in 4"},
    };
    TestInstallation site;
    const Establishment e = site.add_licensed();
    for (const int id : {1, 2, 3}) {
        site.db().insert("subfacility", {{"estab", e.estab},
                                         {"facility_id", id},
                                         {"master_id", id < 3 ? 1 : 2},
                                         {"desc", QString("Kitchen %1").arg(id)}});
    }
    for (const auto& c : cases) {
        site.db().execute("DELETE FROM foodinsp");
        for (int sub_num = 0; const int month : c.months) {
            // The reports carry the description "Old", yet "Kitchen 1" is expected, so the name
            // must come from the subfacility table.
            if (month > 0)
                site.add_report(KindId::food, e, {.sub_num = sub_num, .sub_desc = "Old", .inspdate = {2020, month, 1}});
            // Counts on for a 0 as well, so that in {3, 0, 0, 4} the 4 belongs to sub-facility 3.
            ++sub_num;
        }
        QStringList rows;
        for (const DueActivity& due : due_activity(site, DueWindow::now))
            rows << QString("%1 %2 in %3").arg(due.sub_num).arg(due.sub_desc).arg(due.date.month()).simplified();
        EXPECT_EQ(rows.join(", "), c.rows);
    }
}

TEST(LatestActivity, KeepsTheLastDayWholeAndLeavesOutUnknownCounties)
{
    TestInstallation site;
    const Establishment e = site.add_licensed();
    site.add_report(KindId::food, e, {.cnty_code = "ZZ"});
    site.add_report(KindId::food, e, {.inspdate = site.today().addDays(-3)});
    site.add_report(KindId::youth, e, {.inspdate = site.today().addDays(-2)});
    site.add_report(KindId::food, e, {.inspdate = site.today().addDays(-2)});
    site.add_report(KindId::pool, e, {.inspdate = site.today().addDays(-1), .review = true});
    // Stores every food report a second time; the lists must still show each of them once.
    site.db().execute("INSERT INTO foodinsp SELECT * FROM foodinsp");

    QStringList rows;
    // The limit of 2 falls in the middle of a day that has two reports. That day is kept whole, so
    // three rows come back.
    for (const Activity& report : latest_activity(site.db(), 2))
        rows << report.review_field + u' ' + report.exp_2;
    EXPECT_EQ(rows.join(", "),
              "*Pool/Spa Inspection SKR14261001, Food Inspection FKR14261003, Youth Camp Inspection YKR14261001");
    EXPECT_EQ(latest_activity(site.db()).size(), 4u);
    EXPECT_EQ(all_activity(site.db(), site.today().addDays(-2), site.today()).size(), 4u);
}

TEST(LatestActivity, OfTwoReportsOfOneDayTheHigherNumberIsTheNewer)
{
    TestInstallation site;
    const Establishment e = site.add_licensed();
    // Stored as 7, 9, 8, so neither the order of storing nor its reverse gives the expected 9, 8,
    // 7.
    for (const char* number : {"KR14261007", "KR14261009", "KR14261008"})
        site.add_report(KindId::food, e, {.rptnumber = number});
    QStringList numbers;
    for (const Activity& report : latest_activity(site.db()))
        numbers << report.rptnumber();
    EXPECT_EQ(numbers, QStringList({"KR14261009", "KR14261008", "KR14261007"}));
}

} // namespace korvane::test
