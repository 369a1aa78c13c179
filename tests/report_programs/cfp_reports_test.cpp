/*
 * Drives the screen for saved CFP forms, first over an empty database and then over two forms, of
 * which one has a judged item. The forms are inserted before the second screen is built, and the
 * later clicks depend on the record that the earlier ones left shown.
 */
#include "report_programs/cfp_reports/ui/cfp_reports.h"
#include "support/driving.h"
#include "support/test_installation.h"
#include "widgets/rows_view.h"

#include <QPushButton>

namespace korvane::test {

TEST(CfpReports, BrowsesSavedFormsAndMarksTheIncomplete)
{
    TestInstallation site;
    {
        CfpReports empty(site);
        show(empty);
        EXPECT_FALSE(is_enabled(empty, "Print Preview"));
        EXPECT_FALSE(shows(empty, "Incomplete Report"));
    }

    CfpRecord judged{.rptnumber = "KR14260002", .name = "Zest", .insp_date = {2026, 3, 1}};
    // One judged item is enough to make Zest complete; Aroma has none and so is the one marked
    // incomplete.
    judged.item(2).status = CfpStatus::not_observed;
    site.db().insert("fei_report", CfpRecord{.rptnumber = "KR14260001", .name = "Aroma", .insp_date = {2026, 2, 1}});
    site.db().insert("fei_report", judged);
    CfpReports screen(site);
    show(screen);
    const auto shown = [&] { return find<QLineEdit>(screen, "Name:").text(); };
    // The compact view stands in the middle, rather than over a window that is empty below it.
    const int above = find<QLineEdit>(screen, "Name:").mapTo(&screen, QPoint()).y();
    const auto& close = find<QPushButton>(screen, "Close");
    const int below = screen.height() - close.mapTo(&screen, QPoint(0, close.height())).y();
    EXPECT_LT(std::abs(above - below), screen.height() / 8) << above << ' ' << below;
    EXPECT_EQ(shown(), "Zest");
    EXPECT_FALSE(shows(screen, "Incomplete Report"));

    click(screen, "More...");
    EXPECT_EQ(column_texts(find<RowsView>(screen), "Name"), (QStringList{"Aroma", "Zest"}));
    EXPECT_EQ(shown(), "Zest");
    // The grid has Aroma above Zest, so the step back leads to it. In the compact view's order,
    // newest first, the same form has none after it.
    click(screen, "Previous Record");
    EXPECT_TRUE(shows(screen, "Incomplete Report"));

    click(screen, "Less...");
    EXPECT_TRUE(previewed_text([&] { click(screen, "Print Preview"); }).contains("Aroma"));
    EXPECT_FALSE(is_enabled(screen, "Next Record")) << "the oldest form is the last";
}

} // namespace korvane::test
