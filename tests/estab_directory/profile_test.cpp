/*
 * Ticks nodes in the profile tree, which runs from counties through cities to licences, and checks
 * which establishments the profile then holds. The tests compare the tree as displayed, the
 * selected_license rows, and the ticks stored for counties, cities and establishments. A tree
 * starts from what the database holds, so stored ticks are cleared there before a ProfileTree is
 * built, and a rebuilt tree shows what was really stored.
 */
#include "estab_directory/profile/ui/profile_tree.h"
#include "support/driving.h"
#include "support/test_installation.h"

#include <QTreeWidget>

namespace korvane::test {
namespace {

/// Opens every branch, and returns a line for each node.
QStringList outline(QTreeWidgetItem* parent, const QString& indent = {})
{
    QStringList lines;
    for (int index = 0; index < parent->childCount(); ++index) {
        QTreeWidgetItem* node = parent->child(index);
        // Expanding comes before the recursion, so children that a node only gets on being opened
        // are listed too.
        node->setExpanded(true);
        lines << indent + (node->checkState(0) == Qt::Checked ? "[x] " : "[ ] ") + node->text(0)
              << outline(node, indent + ' ');
    }
    return lines;
}

QStringList profile(TestInstallation& site)
{
    return site.db().texts("SELECT estab FROM selected_license ORDER BY estab");
}

} // namespace

TEST(Profile, TicksGoDownByKeyAndNeverUp)
{
    TestInstallation site;
    site.db().insert("city", {{"city", "ÉTANG"}});
    // The name holds the separator and another licence's number. Unticking this node later must
    // drop 0000001; a number cut out at the first tilde would drop 0000002.
    site.add_licensed({.name = "tilde ~ 0000002", .city = "ASHGROVE"});
    site.add_licensed({.name = "Al's Bar & Grill", .city = "étang"});
    site.add_licensed({.name = "Over The Line", .cnty_code = "02"});
    // The tree has no county 99, so this licence gets no node and no county tick reaches it.
    site.add_licensed({.name = "No Such County", .cnty_code = "99"});
    site.add_non_licensed();
    site.db().execute("DELETE FROM selected_estab");
    site.db().execute("UPDATE fblcnty SET user_sel = 0");
    site.db().execute("UPDATE city SET user_sel = 0");
    ProfileTree page(site);
    show(page);
    QTreeWidgetItem* root = find<QTreeWidget>(page).invisibleRootItem();

    root->child(0)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(profile(site), (QStringList{"0000001", "0000002"}));
    EXPECT_EQ(site.db().texts("SELECT cnty_code FROM fblcnty WHERE user_sel"), QStringList{"01"});
    EXPECT_EQ(outline(root), (QStringList{"[x] ALDERMOOR   Code:01", " [x] Ashgrove", "  [x] Tilde ~ 0000002 ~ 0000001",
                                          " [x] Étang", "  [x] Al's Bar & Grill ~ 0000002", "[ ] BELLHAVEN   Code:02",
                                          " [ ] Ashgrove", "  [ ] Over The Line ~ 0000003"}));

    root->child(0)->child(0)->child(0)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(profile(site), QStringList{"0000002"});
    EXPECT_EQ(root->child(0)->child(0)->checkState(0), Qt::Checked);
    // Unticking one licence leaves its city's own tick stored; the city goes on showing as ticked
    // until the tree is rebuilt.
    EXPECT_EQ(site.count("city", "user_sel"), 2);

    root->child(0)->child(1)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(root->child(0)->child(1)->child(0)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(root->child(0)->checkState(0), Qt::Checked);
    // Unticked licences keep their rows, marked as not selected, rather than losing them.
    EXPECT_EQ(site.count("selected_estab", "NOT selected"), 2);
    EXPECT_EQ(site.count("city", "user_sel"), 1);

    // Built anew, a city shows ticked only while all its establishments of the county are in the profile.
    page.reload();
    // Ashgrove still has its stored tick, yet shows unticked because 0000001 is out of the
    // profile. The county shows its own stored tick.
    EXPECT_EQ(outline(root).mid(0, 5),
              (QStringList{"[x] ALDERMOOR   Code:01", " [ ] Ashgrove", "  [ ] Tilde ~ 0000002 ~ 0000001", " [ ] Étang",
                           "  [ ] Al's Bar & Grill ~ 0000002"}));
}

TEST(Profile, OffersTheCitiesThatOnlyTheEstablishmentsCarry)
{
    TestInstallation site;
    site.add_licensed({.name = "Listed", .city = "Ashgrove"});
    site.add_licensed({.name = "Upper", .city = "RIVERTON"});
    // Letter case and the trailing blank are ignored, so 0000002 and 0000003 share one Riverton
    // node. The Riverton of county 02 is a node of its own.
    site.add_licensed({.name = "Lower", .city = "riverton "});
    site.add_licensed({.name = "Early", .city = "Aardvark Flats"});
    site.add_licensed({.name = "Elsewhere", .city = "Riverton", .cnty_code = "02"});
    site.db().execute("DELETE FROM selected_estab");
    ProfileTree page(site);
    QTreeWidgetItem* root = find<QTreeWidget>(page).invisibleRootItem();

    EXPECT_EQ(outline(root),
              (QStringList{"[x] ALDERMOOR   Code:01", " [ ] Aardvark Flats", "  [ ] Early ~ 0000004", " [ ] Ashgrove",
                           "  [ ] Listed ~ 0000001", " [ ] Riverton", "  [ ] Lower ~ 0000003", "  [ ] Upper ~ 0000002",
                           "[x] BELLHAVEN   Code:02", " [ ] Riverton", "  [ ] Elsewhere ~ 0000005"}));
    // Child 2 is Riverton, behind Aardvark Flats and Ashgrove. Licence 0000005 stays out, being in
    // the other county.
    root->child(0)->child(2)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(profile(site), (QStringList{"0000002", "0000003"}));
    // The county already shows ticked, and Qt reports no change when the same state is set again,
    // so it is unticked first.
    root->child(0)->setCheckState(0, Qt::Unchecked);
    root->child(0)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(profile(site), (QStringList{"0000001", "0000002", "0000003", "0000004"}));
}

TEST(Profile, ALicenceWithoutACityHasANodeAndItsCountyTickCoversIt)
{
    TestInstallation site;
    site.add_licensed({.name = "Listed", .city = "Ashgrove"});
    site.add_licensed({.name = "Nowhere"});
    site.add_licensed({.name = "Blank", .cnty_code = "02"});
    // A blank and an empty city both count as none. The empty row added to the city list must not
    // yield a second node.
    site.db().execute("UPDATE licenz SET city = ' ' WHERE name = 'Nowhere'");
    site.db().execute("UPDATE licenz SET city = '' WHERE name = 'Blank'");
    site.db().insert("city", {{"city", ""}});
    site.db().execute("DELETE FROM selected_estab");
    site.db().execute("UPDATE city SET user_sel = 0");
    ProfileTree page(site);
    QTreeWidgetItem* root = find<QTreeWidget>(page).invisibleRootItem();

    EXPECT_EQ(outline(root), (QStringList{"[x] ALDERMOOR   Code:01", " [ ] (No city)", "  [ ] Nowhere ~ 0000002",
                                          " [ ] Ashgrove", "  [ ] Listed ~ 0000001", "[x] BELLHAVEN   Code:02",
                                          " [ ] (No city)", "  [ ] Blank ~ 0000003"}));
    root->child(1)->child(0)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(profile(site), QStringList{"0000003"});
    EXPECT_EQ(site.count("city", "user_sel"), 0);
    root->child(0)->setCheckState(0, Qt::Unchecked);
    root->child(0)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(profile(site), (QStringList{"0000001", "0000002", "0000003"}));
    root->child(0)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(profile(site), QStringList{"0000003"});
}

TEST(Profile, EachCountyHasAnOutOfStateOfItsOwn)
{
    TestInstallation site;
    site.db().insert("city", {{"city", "Out of State"}});
    site.add_licensed({.name = "Here", .city = "OUT OF STATE"});
    site.add_licensed({.name = "There", .city = "OUT OF STATE", .cnty_code = "02"});
    site.db().execute("DELETE FROM selected_estab");
    // The county is given by its position among the top-level items; its only city is child 0 once
    // it is open.
    const auto out_of_state = [&](ProfileTree& page, int county) {
        QTreeWidgetItem* node = find<QTreeWidget>(page).topLevelItem(county);
        node->setExpanded(true);
        return node->child(0);
    };

    ProfileTree page(site);
    out_of_state(page, 0)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(out_of_state(page, 1)->checkState(0), Qt::Unchecked);
    // A new tree has only the database to go by, so this shows that the tick was stored for county
    // 01 alone.
    ProfileTree again(site);
    EXPECT_EQ(out_of_state(again, 0)->checkState(0), Qt::Checked);
    EXPECT_EQ(out_of_state(again, 1)->checkState(0), Qt::Unchecked);

    out_of_state(again, 1)->setCheckState(0, Qt::Checked);
    out_of_state(again, 1)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(profile(site), QStringList{"0000001"});
    ProfileTree third(site);
    EXPECT_EQ(out_of_state(third, 0)->checkState(0), Qt::Checked);
    EXPECT_EQ(out_of_state(third, 1)->checkState(0), Qt::Unchecked);
}

TEST(Profile, ATickThatCannotBeStoredIsTakenBackWhole)
{
    TestInstallation site;
    site.add_licensed();
    site.db().execute("DELETE FROM selected_estab");
    site.break_table("selected_estab");
    ProfileTree page(site);
    QTreeWidgetItem* county = find<QTreeWidget>(page).topLevelItem(0);

    site.user.expect_message("Nothing was changed");
    county->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(county->checkState(0), Qt::Checked);
    // The tick is withdrawn on screen, and the cities are as they were too: no part of the change
    // stays behind when selected_estab fails.
    EXPECT_EQ(site.count("city", "NOT user_sel"), 0);
}

} // namespace korvane::test
