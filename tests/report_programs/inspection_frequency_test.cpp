/*
 * Builds inspection histories from lists of day intervals and checks the frequency figures drawn
 * from them, first straight from the database and then through the screen. The expected numbers
 * depend on the exact intervals, so a changed history means working them out again.
 */
#include "report_programs/inspection_frequency/ui/inspection_frequency.h"
#include "support/driving.h"
#include "support/test_installation.h"

namespace korvane::test {
namespace {

constexpr char little_data[] = "Record counts do not appear complete";

void add_intervals(TestInstallation& site, const Establishment& establishment, const QList<int>& intervals)
{
    // Three intervals give four reports, as the first day has one of its own; the assignment
    // inside the call moves day on each time, and an interval of 0 puts two reports on one day.
    QDate day(2015, 1, 1);
    site.add_report(KindId::food, establishment, {.inspdate = day});
    for (const int days : intervals)
        site.add_report(KindId::food, establishment, {.inspdate = day = day.addDays(days)});
}

} // namespace

TEST(InspectionFrequency, MeasuresIntervalsAgainstEachRisksLimit)
{
    TestInstallation site;
    const Establishment high = site.add_licensed({.hazard = "H"});
    add_intervals(site, high, {365, 366, 0, 395, 396, 426});
    site.add_report(KindId::food, high, {.inspdate = {2015, 6, 1}, .insptype = "2"});
    add_intervals(site, site.add_licensed({.hazard = "M"}), {548, 608});
    add_intervals(site, site.add_non_licensed({.hazard = "L"}), {730, 734});
    add_intervals(site, site.add_licensed({.hazard = "X"}), {900});

    const Frequency frequency = inspection_freq(site.db(), {});
    ValueRows rows = excel_freq_data(frequency);
    QList<int> values;
    for (int row = 0; row < rows.size(); ++row)
        values << rows.value(row, 1).toInt();
    // High risk has 7 inspections and 4 intervals above 365, hence 4 of 7 or 57 percent. Its
    // average is 1948 / 5, rounded to 390, because the 0 interval is left out. The overdue days 1,
    // 30, 31 and 61 fall 2, 1 and 1 into the bands up to 30, up to 60 and above, and their median
    // of 30.5 shows as 31. The report of type 2 and the hazard X are not counted.
    EXPECT_EQ(values, (QList{7, 3, 3, 13, 4, 1, 1, 6,  390, 578, 732, 57, 33, 33, 46, 2, 0,
                             1, 1, 1, 0,  1, 0, 0, 31, 60,  4,   4,   46, 61, 31, 6,  40}));
    EXPECT_EQ(rows.value(11, 0), "% Inspections Overdue- High Risk");
    EXPECT_EQ(rows.value(29, 0), "Median Days Overdue - (Group->60 days)");
    EXPECT_FALSE(frequency.has_little_data());
    EXPECT_EQ(frequency.insp_freq.size(), 3) << "only the licensed are listed";

    site.db().execute("UPDATE licenz SET hazard = 'L'");
    const Frequency all_records = inspection_freq(site.db(), {.profile_only = false});
    // 7 + 3 + 2 reports of the licensed, now all L; the 3 of the non-licensed L establishment stay
    // out.
    EXPECT_EQ(all_records.by_risk[2].inspections, 12) << "the licensed alone, by today's risk";

    const QDate first(2015, 1, 1);
    EXPECT_EQ(inspection_freq(site.db(), {.timeline = {{first, first.addDays(548)}}}).all_insp_count, 1);
}

TEST(InspectionFrequency, ScreenWarnsOfLittleDataAndGoesOn)
{
    TestInstallation site;
    add_intervals(site, site.add_licensed({.name = "Diner", .cnty_code = "02"}), {400});
    InspectionFrequency screen(site);
    show(screen);
    const auto report = [&] {
        site.user.expect_message(little_data);
        return previewed_text([&] { click(screen, "Print Preview"); });
    };

    EXPECT_TRUE(report().contains("02/05/2016\u00a0(400)"));
    // With no county picked nothing is left to count, and 0 of 0 prints as 0%; the next click on
    // the same caption switches the selection off again.
    click(screen, "Use County Selection");
    EXPECT_TRUE(report().contains("0 of 0 inspections overdue: 0%"));
    click(screen, "Use County Selection");
    click(screen, "Statistical Summary Report Only");
    const QString summary = report();
    EXPECT_TRUE(summary.contains("1 of 2 inspections overdue: 50%") && !summary.contains("Diner"));

    site.user.expect_message(little_data);
    site.user.expect_folder(site.root.path());
    click(screen, "Export to Excel");
    EXPECT_EQ(site.fake_desktop.opened, QList{QUrl::fromLocalFile(site.root.filePath("excel_freq_data.xls"))});
}

} // namespace korvane::test
