/*
 * Checks how orders on food reports are tallied by numbered item, and how the statistics screen
 * filters, previews and exports that tally. The fixture stores three reports for one diner: a
 * first issue, a reissue under another inspector's number, and a cleared order. The first test
 * calls the counting function directly; the second goes through the screen and reads the exported
 * workbook back with Python.
 */
#include "report_programs/cfp_statistics/core/cfp_statistics.h"
#include "report_programs/cfp_statistics/ui/cfp_stats.h"
#include "support/driving.h"
#include "support/peers.h"
#include "support/test_installation.h"

namespace korvane::test {
namespace {

struct CfpHistory : testing::Test {
    CfpHistory()
    {
        const Establishment diner = site.add_licensed();
        const Order vomit{.order_num = "2-501.11", .inspdate = first_issue};
        Order reissued = vomit;
        reissued.ord_code = OrderCode::reissued;
        // 2-501.11X must stay out of item 5; a match on the beginning of the number would count 3
        // orders there instead of 2.
        site.add_report(KindId::food, diner, {.inspdate = first_issue}, {vomit, {.order_num = "2-501.11X"}});
        // The reissued order keeps the date of its first issue, so a range of just that day counts
        // both reports, with 2 orders and 1 repeat. From the next day on, AB01 has 1 report, with
        // no order of item 5 and 1 of item 56.
        site.add_report(KindId::food, diner, {.rptnumber = "AB01261001"}, {reissued, {.order_num = "6-501.110A"}});
        site.add_report(KindId::food, diner, {},
                        {{.order_num = "2-501.11", .ord_code = OrderCode::cleared, .clrd = true}});
    }

    TestInstallation site;
    const QDate first_issue{2025, 1, 10};
};

} // namespace

TEST_F(CfpHistory, CountsUnclearedOrdersByTheirReportAndFirstIssue)
{
    // Reports; orders and repeats of item 5; orders of items 55 and 56.
    const std::pair<CfpStatisticsChoice, QList<int>> cases[] = {
        {{}, {2, 2, 1, 0, 1}},
        {{.inspector = " "}, {2, 2, 1, 0, 1}},
        {{.inspector = "KR"}, {1, 1, 0, 0, 0}},
        {{.inspector = "kr"}, {0, 0, 0, 0, 0}},
        {{.dates = std::pair(first_issue, first_issue)}, {2, 2, 1, 0, 0}},
        {{.inspector = "AB01", .dates = std::pair(first_issue.addDays(1), site.today())}, {1, 0, 0, 0, 1}},
    };
    const auto counted = [&] {
        for (const auto& [choice, expected] : cases) {
            const CfpStatistics s = cfp_statistics(site.db(), choice);
            EXPECT_EQ(
                QList<int>({s.reports, s.items[4].orders, s.items[4].repeats, s.items[54].orders, s.items[55].orders}),
                expected);
        }
    };
    counted();
    // Numbers padded by another program count as the same orders.
    site.db().execute("UPDATE food_det SET order_num = order_num || '      '");
    counted();
}

TEST_F(CfpHistory, TheScreenPreviewsAndExportsItsChoice)
{
    CfpStats screen(site);
    show(screen);
    EXPECT_FALSE(is_enabled(screen, "Inspector ID"));
    click(screen, "Filter for Inspector ID");
    type(screen, "Inspector ID", "AB01");
    EXPECT_TRUE(previewed_text([&] { click(screen, "Run Query"); }).contains("Reports with uncleared orders: 1"));

    site.user.expect_folder(std::nullopt);
    click(screen, "Export to Excel");
    EXPECT_TRUE(site.fake_desktop.opened.isEmpty());

    site.user.expect_folder(site.root.path());
    site.user.expect_message("No space left on device.");
    site.failing_disk.fail_after(0);
    click(screen, "Export to Excel");
    EXPECT_FALSE(QFile::exists(site.root.filePath("cfp_stats.xls")));
    EXPECT_TRUE(site.fake_desktop.opened.isEmpty());
    site.failing_disk.recover();

    site.user.expect_folder(site.root.path());
    click(screen, "Export to Excel");
    // Ends the test on failure, as the script below needs the file. Index 9 is the tenth column;
    // its 1.0 is the one reissued order in AB01's report.
    ASSERT_EQ(site.fake_desktop.opened, QList{QUrl::fromLocalFile(site.root.filePath("cfp_stats.xls"))});
    EXPECT_EQ(run_python("import sys, xlrd; s = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
                         "print(s.ncols, *s.col_values(9), end='')",
                         {site.root.filePath("cfp_stats.xls")}),
              "116 ord_5r 1.0");
}

} // namespace korvane::test
