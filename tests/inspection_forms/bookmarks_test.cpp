/*
 * Drives the Edit Bookmark screen by its visible controls and compares what it shows with what the
 * database holds. The fixture puts in its own youth camp orders and opens the screen, which starts
 * on the food orders. The tests have no save step: a caption is stored by leaving its order, by
 * changing the kind or by closing, and a refused caption keeps the user where he is.
 */
#include "inspection_forms/bookmarks/ui/edit_bookmark.h"
#include "support/driving.h"
#include "support/test_installation.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

namespace korvane::test {
namespace {

class Bookmarks : public testing::Test {
protected:
    /// The youth camps get three orders, which are stored out of the order of their numbers.
    Bookmarks()
    {
        // The tables are emptied first so that the positions on the slider and the printed list
        // depend on these three orders alone. Category 03 is left without an order on purpose for
        // the category test.
        site.db().execute("DELETE FROM youth_ord");
        site.db().execute("DELETE FROM youth_cat");
        site.db().execute(
            "INSERT INTO youth_cat (categ, \"desc\") VALUES ('02', 'Water'), ('01', 'Site'), ('03', 'None')");
        site.db().execute("INSERT INTO youth_ord (order_num, categ, \"desc\", desc_search) VALUES"
                          " ('02B', '02', 'Test the well.', 'Test'), ('01A', '01', 'Drain the site.', 'Drain'),"
                          " ('02A', '02', 'Cap the well.', 'Cap')");
        screen = std::make_unique<EditBookmark>(site);
        QObject::connect(screen.get(), &Screen::finished, [this] { finished = true; });
        show(*screen);
    }

    QString order() const { return find<QLineEdit>(*screen, "Order Number:").text(); }
    // Looks up the order shown at the moment of the call, so after a move it reads the new order
    // and not the one just left. The names go into the text of the query because only values can
    // be bound.
    QString stored(const QString& field, const QString& table = "food_ord")
    {
        return site.db().value<QString>(QString("SELECT %1 FROM %2 WHERE order_num = ?").arg(field, table), {order()});
    }

    TestInstallation site;
    std::unique_ptr<EditBookmark> screen;
    bool finished = false;
};

TEST_F(Bookmarks, SliderCategoryAndSearchEachMoveInTheirOwnOrder)
{
    click(*screen, "Youth Camps");
    EXPECT_EQ(screen->windowTitle(), "Edit Bookmarks: Youth Camp Orders");
    EXPECT_EQ(order(), "01A");
    auto& slider = find<QSlider>(*screen);
    // The slider follows the order of storing: 1 is 02B, 2 is 01A and 3 is 02A.
    for (const auto& [position, number] : {std::pair(3, "02A"), {1, "02B"}}) {
        slider.setValue(position);
        EXPECT_EQ(order(), number);
    }
    // A category leads to its lowest number, so Water gives 02A although 02B was stored first.
    // "None" has no orders: the shown order stays and the box goes back to Water.
    for (const auto& [category, number] : {std::pair("Site", "01A"), {"Water", "02A"}, {"None", "02A"}}) {
        choose(*screen, "Category:", category);
        EXPECT_EQ(order(), number) << category;
    }
    EXPECT_EQ(find<QComboBox>(*screen, "Category:").currentText(), "Water");

    site.user.expect_message("Search item not found.");
    // This search minds the case of letters. Finding nothing, it leaves 02A and shows 01A, the
    // first by number.
    type(*screen, "Locate for...", "WELL\n");
    EXPECT_EQ(order(), "01A");
    type(*screen, "Locate for...", "well\n");
    EXPECT_EQ(order(), "02A");
    find<QComboBox>(*screen, "Results").hidePopup();
    choose(*screen, "Results", "Test");
    EXPECT_EQ(order(), "02B");
    slider.setValue(3);
    EXPECT_FALSE(find<QComboBox>(*screen, "Locate for...").isHidden()) << "no result names another order than is shown";

    click(*screen, "Lodging");
    click(*screen, "Youth Camps");
    EXPECT_TRUE(is_enabled(*screen, "Find"));
}

TEST_F(Bookmarks, AreStoredAtOnceAndPrintedForTheShownKind)
{
    click(*screen, "Bookmark");
    type(*screen, "Bookmark Description:", "Food caption");
    click(*screen, "Youth Camps");
    EXPECT_EQ(site.count("food_ord", "bookmark AND book_desc = 'Food caption'"), 1);

    click(*screen, "Bookmark");
    type(*screen, "Bookmark Description:", "Wet ground");
    // Moving on stores the caption for 01A, and the order now shown must not inherit it.
    find<QSlider>(*screen).setValue(3);
    EXPECT_EQ(stored("book_desc", "youth_ord"), "");

    const QString printed = previewed_text([&] { click(*screen, "Print Bookmarks"); });
    EXPECT_TRUE(printed.contains("Wet ground") && printed.contains("Drain the site.") && printed.contains("Site"));
    EXPECT_FALSE(printed.contains("well") || printed.contains("Food caption"));
}

TEST_F(Bookmarks, ARefusedCaptionIsNotStoredAndHoldsTheScreen)
{
    type(*screen, "Bookmark Description:", "Chef's \"hat\"");
    site.user.expect_message("apostrophes");
    site.user.expect_message("quotation marks");
    // Closing, bookmarking, changing the kind and moving the slider all follow while the caption
    // is unacceptable. The text must outlast all four, with nothing stored.
    click(*screen, "Close");
    click(*screen, "Bookmark");
    click(*screen, "Lodging");
    find<QSlider>(*screen).setValue(5);
    EXPECT_EQ(find<QLineEdit>(*screen, "Bookmark Description:").text(), "Chef's \"hat\"");
    EXPECT_FALSE(finished);
    EXPECT_TRUE(screen->windowTitle().contains("Food"));
    EXPECT_EQ(stored("book_desc"), "");

    // One letter more than the field takes: 35 of the 36 are stored.
    type(*screen, "Bookmark Description:", QString(36, u'x'));
    click(*screen, "Close");
    EXPECT_TRUE(finished);
    EXPECT_EQ(stored("book_desc"), QString(35, u'x'));
}

TEST_F(Bookmarks, ThePriorityTakesOnlyWhatReportsCount)
{
    // A refused entry does not bring the earlier one back: after "2" is stored, "4" leaves the
    // priority empty.
    for (const auto& [typed, kept] : {std::pair("2\n", "2"), {"4\n", ""}, {"3\n", "3"}, {"C\n", ""}}) {
        type(*screen, "Priority:", typed);
        EXPECT_EQ(stored("tier"), kept) << typed;
    }
}

} // namespace
} // namespace korvane::test
