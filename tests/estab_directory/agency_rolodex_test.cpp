/*
 * Drives the agency and rolodex screens through typed text, clicks and tabs, and reads back the
 * boxes, lists and printed text. The division of the alphabet is checked on its own first; its
 * widths explain which names a tab lists.
 */
#include "estab_directory/agencies/ui/agency_screen.h"
#include "estab_directory/rolodex/ui/rolodex.h"
#include "support/driving.h"
#include "support/test_installation.h"
#include "widgets/rows_view.h"

namespace korvane::test {

TEST(Agencies, AreAddedEditedPrintedInTheChosenOrderAndDeleted)
{
    TestInstallation site;
    site.db().execute("DELETE FROM agency");
    site.db().insert("agency", {{"agency_num", "11"}, {"agency", "Middle Health"}});
    AgencyScreen screen(site);
    show(screen);
    const auto shown = [&](const QString& box) { return find<QLineEdit>(screen, box).text(); };

    site.user.expect_question("add a new agency", Answer::yes);
    click(screen, "Click to add a new agency");
    type(screen, "Agency:", "Western Health");
    type(screen, "County Code:", "02\n");
    EXPECT_EQ(shown("County:"), "BELLHAVEN");

    click(screen, "Browse Agency Directory");
    for (int presses = 0; presses < 4; ++presses) {
        QTest::keyClick(screen.focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(screen.focusWidget()->isVisible()) << "typing would change the hidden record";
    }
    click_heading(find<RowsView>(screen), "Name", Qt::ControlModifier);
    click(screen, "Agency Record");
    const QString printed = previewed_text([&] { click(screen, "Print Directory"); });
    // Sorted downwards, Western Health has to come before Middle Health. The text before the first
    // Middle Health is taken, then what follows Western Health in it; in the other order nothing
    // would be left to hold Bellhaven.
    EXPECT_TRUE(printed.section("Middle Health", 0, 0).section("Western Health", 1).contains("Bellhaven")) << printed;

    for (const QString next : {"Middle Health", ""}) {
        site.user.expect_question("DELETE this agency", Answer::yes);
        click(screen, "Click to delete the displayed agency");
        EXPECT_EQ(shown("Agency:"), next);
    }
    EXPECT_EQ(site.count("agency"), 0);
}

TEST(Rolodex, DividesTheAlphabet)
{
    // A tab takes 26 divided by the pages, rounded to the nearest whole letter, and the last tab
    // takes the rest: 26/6 gives 4 and leaves U-Z, 26/7 also gives 4 and leaves Y-Z.
    for (const auto& [pages, wanted] : {std::pair(1, "A-Z"),
                                        {4, "A-G H-N O-U V-Z"},
                                        {6, "A-D E-H I-L M-P Q-T U-Z"},
                                        {7, "A-D E-H I-L M-P Q-T U-X Y-Z"},
                                        {9, "A-C D-F G-I J-L M-O P-R S-U V-X Y-Z"}}) {
        QStringList captions;
        for (const LetterRange& range : rolodex_ranges(pages))
            captions << range.caption();
        EXPECT_EQ(captions.join(u' '), wanted);
    }
}

TEST(Rolodex, ListsTheNamesOfTheActiveTab)
{
    TestInstallation site;
    for (const char* name : {"Zoo Café", "Izzy's", "Able", "able", "7 Seas"})
        site.add_licensed({.name = name});
    Rolodex screen(site);
    show(screen);
    const auto names = [&] { return column_texts(find<RowsView>(screen), "Name"); };

    // A-I is in front at first. Able and able appear as one name, and 7 Seas is not listed even
    // under A-Z.
    EXPECT_EQ(names(), (QStringList{"Able", "Izzy's"}));
    open_tab(screen, "J-R");
    EXPECT_EQ(names(), QStringList{"No Matching Names for J-R"});
    type(screen, "Number of pages:", "1");
    EXPECT_EQ(names(), (QStringList{"Able", "Izzy's", "Zoo Café"}));
    QCoreApplication::processEvents();
    // The 2 replaces the 1: two pages put A-M in front, with both names, whereas 12 pages would
    // show A-B and lose Izzy's.
    QTest::keyClick(&find(screen, "Number of pages:"), Qt::Key_2);
    EXPECT_EQ(names(), (QStringList{"Able", "Izzy's"}));
}

} // namespace korvane::test
