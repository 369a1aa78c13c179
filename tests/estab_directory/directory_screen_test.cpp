/*
 * Drives the license data entry screen the way a user would and checks what reaches the database.
 * Each test builds its own TestInstallation, adds establishments and opens LicenseDataEntry on it,
 * then finds widgets by their captions. What the screen will ask or report is announced through
 * site.user before the click that brings it up. Stored results are read back with SQL or
 * find_establishment, apart from what the screen displays.
 */
#include "estab_directory/establishments/ui/license_data_entry.h"
#include "estab_directory/profile/core/profile.h"
#include "support/driving.h"
#include "support/test_installation.h"
#include "widgets/rows_view.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QUrlQuery>

namespace korvane::test {
namespace {

constexpr char add_button[] = "Click to add a new establishment";
constexpr char delete_button[] = "Click to delete the displayed establishment";

QString shown_name(const QWidget& screen)
{
    return find<QLineEdit>(screen, "Name:").text();
}

/// Types into a cell and leaves its editor open.
void type_in_cell(RowsView& view, int row, int column, const QString& text)
{
    view.setCurrentIndex(view.model()->index(row, column));
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_F2);
    // Once F2 has opened the editor, the view's focusWidget() is that editor, so the text goes
    // there. No Enter or Tab follows: the caller decides what ends the edit, be it commit_cell()
    // or a click elsewhere.
    QTest::keyClicks(view.focusWidget(), text);
}

} // namespace

TEST(DirectoryScreen, WhatIsTypedReachesTheEstablishmentItWasTypedFor)
{
    TestInstallation site;
    site.add_licensed({.name = "Alpha"});
    site.add_licensed({.name = "Zulu"});
    LicenseDataEntry screen(site);
    show(screen);

    click(screen, "Add a mailing address for this establishment");
    site.user.expect_message("only have one mailing address");
    click(screen, "Add a mailing address for this establishment");
    choose(screen, "City:", "Amberloch");
    const QString name = "Bo's \"Café\" & 100% ~";
    type(screen, "Name:", name);
    click(screen, "Next Record");
    EXPECT_EQ(shown_name(screen), "Zulu");
    EXPECT_FALSE(is_enabled(screen, "address")) << "it has no mailing address";

    type_in_cell(find<RowsView>(screen, "License Status"), 0, 0, "POOL");
    click(screen, "Previous Record");
    type(screen, "Phone:", "555-0199");
    click(screen, "Included in Profile");
    choose(screen, "County:", "Bellhaven");
    type(screen, "Corp:", "Left Unfinished");
    click(screen, "Close");

    // Numbers follow the order of adding, so Alpha is 0000001 and Zulu 0000002. The county was
    // chosen by name but is stored as its code, 02.
    const Establishment e = find_establishment(site.db(), Directory::licensed, "0000001").value();
    EXPECT_EQ((QStringList{e.name, e.city, e.fone, e.cnty_code, e.o_corp}),
              (QStringList{name, "Amberloch", "555-0199", "02", "Left Unfinished"}));
    // The mailing address was made before the name and phone were typed, so it must follow both
    // later edits.
    EXPECT_EQ(site.db().texts("SELECT name || phone FROM address2"), QStringList{name + "555-0199"});
    EXPECT_EQ(site.db().texts("SELECT estab FROM l_type WHERE category = 'POOL'"), QStringList{"0000002"});
    EXPECT_EQ(site.db().texts("SELECT name FROM selected_license"), QStringList{"Zulu"});
    EXPECT_EQ(site.user.notices.last(), "Finished.");
}

TEST(DirectoryScreen, TypingOnFromTheNameFillsTheAddressAndTicksNothing)
{
    TestInstallation site;
    site.add_licensed({.name = "Alpha"});
    LicenseDataEntry screen(site);
    show(screen);

    // The box is looked up only once; after that the text goes wherever Tab has moved the focus,
    // so a wrong tab order puts the address into another field.
    QWidget* box = &find(screen, "Name:");
    box->setFocus();
    for (const QString typed : {"Alpha & Sons", "12 Elm St"}) {
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Tab);
        box = screen.focusWidget();
    }
    const Establishment e = find_establishment(site.db(), Directory::licensed, "0000001").value();
    EXPECT_EQ(e.addr1, "12 Elm St");
    // In Qt the space key toggles a focused check box, so text that strays from the line edits
    // could alter these two.
    EXPECT_FALSE(e.inactive);
    EXPECT_TRUE(is_in_profile(site.db(), e.estab));
}

TEST(DirectoryScreen, AFieldThatCannotBeStoredShowsTheStoredValueAgain)
{
    TestInstallation site;
    site.add_licensed({.name = "Alpha"});
    LicenseDataEntry screen(site);
    show(screen);
    // From here on SQLite refuses writes on this connection but still answers queries, so the
    // stored name can be fetched again.
    site.db().execute("PRAGMA query_only = ON");

    site.user.expect_message("Nothing was changed");
    type(screen, "Name:", "Beta\n");
    EXPECT_EQ(shown_name(screen), "Alpha");
}

// The directory travels in data sets and to the central office, whose files hold code page 1252.
TEST(DirectoryScreen, WhatIsTypedKeepsToWhatTheOfficesFilesCanCarry)
{
    TestInstallation site;
    site.add_licensed({.name = "Alpha"});
    site.add_licensed({.name = "Bravo"});
    LicenseDataEntry screen(site);
    show(screen);
    // Neither ở nor the two ideographs exist in code page 1252. What remains is Ph and a blank at
    // the end, which is dropped as well.
    type(screen, "Name:", "Phở 東京");
    type(screen, "Addr1:", "1 Rue Ωmega");
    open_tab(screen, "Browse Licensed Establishments");
    auto& browse = find<RowsView>(screen);
    EXPECT_EQ(column_texts(browse, "Name"), (QStringList{"Bravo", "Ph"}));
    // The rename has moved the first establishment behind Bravo, so row 0 is Bravo's.
    type_in_cell(browse, 0, 1, "Cafe ");
    // QTest::keyClicks goes through Latin-1, which has no Ω, so the character is sent as the text
    // of an unknown key.
    QTest::sendKeyEvent(QTest::Click, browse.focusWidget(), Qt::Key_unknown, "Ω", {});
    browse.commit_cell();
    EXPECT_EQ(site.db().texts("SELECT name FROM licenz ORDER BY rowid"), (QStringList{"Ph", "Cafe"}));
    EXPECT_EQ(site.db().texts("SELECT addr1 FROM licenz ORDER BY rowid"), (QStringList{"1 Rue mega", "2 Main Street"}));
}

TEST(DirectoryScreen, TheBrowseOrderHoldsUntilAnAddAndADeleteBarsAdding)
{
    TestInstallation site;
    site.add_licensed({.name = "Alpha", .cnty_code = "02"});
    site.add_licensed({.name = "Bravo"});
    site.add_licensed({.name = "Charlie", .inactive = true});
    LicenseDataEntry screen(site);
    show(screen);
    // Alpha was added first but sits in county 02; Bravo, in county 01, comes up ahead of it.
    EXPECT_EQ(shown_name(screen), "Bravo");
    EXPECT_ANY_THROW(find(screen, "Inactive Establishment"));

    open_tab(screen, "Browse Licensed Establishments");
    auto& browse = find<RowsView>(screen);
    // Control on the heading sorts downwards, which puts Charlie in row 0. The edit below
    // therefore renames the inactive Charlie to Delta, and the notice appears once its record is
    // shown.
    click_heading(browse, "Name", Qt::ControlModifier);
    type_in_cell(browse, 0, 1, "Delta");
    browse.commit_cell();
    open_tab(screen, "License Directory");
    EXPECT_EQ(shown_name(screen), "Delta");
    EXPECT_NO_THROW(find(screen, "Inactive Establishment"));
    EXPECT_EQ(column_texts(browse, "Name"), (QStringList{"Delta", "Bravo", "Alpha"}));

    site.user.expect_question("add a new establishment", Answer::yes);
    site.user.expect_input("New establishment number:", "77");
    click(screen, add_button);
    EXPECT_EQ(find<QLineEdit>(screen, "Estab #:").text(), "0000077");
    // The add brings back the opening order: the nameless new record first, then Bravo and Delta,
    // and Alpha of county 02 last.
    EXPECT_EQ(column_texts(browse, "Name"), (QStringList{"", "Bravo", "Delta", "Alpha"}));

    // Each delete moves on to the record that followed, in the order just listed. After the last
    // one the name is empty and, in this directory, adding is barred.
    for (const QString next : {"Bravo", "Delta", "Alpha", ""}) {
        site.user.expect_question("delete establishment number", Answer::yes);
        click(screen, delete_button);
        EXPECT_EQ(shown_name(screen), next);
    }
    EXPECT_FALSE(is_enabled(screen, add_button));
    open_tab(screen, "Non-Licensed Establishments");
    EXPECT_EQ(screen.windowTitle(), "Non-Licensed Establishment Data Entry");
    EXPECT_TRUE(is_enabled(screen, add_button));
    EXPECT_ANY_THROW(find(screen, "Included in Profile"));
    site.user.expect_message("You must create a valid establishment record before adding categories.");
    click(screen, "Delete Category");
}

TEST(DirectoryScreen, DefaultsFillNewAndActiveCategoriesOfThePagesDirectory)
{
    TestInstallation site;
    site.add_licensed({.oper_id = "OP1"});
    site.add_licensed();
    site.add_licensed({.inactive = true});
    site.add_non_licensed();
    LicenseDataEntry screen(site);
    show(screen);
    const auto holders = [&](const QString& where) {
        return site.db().texts("SELECT estab FROM l_type WHERE " + where);
    };

    open_tab(screen, "Data Entry Defaults");
    click(screen, "Use Default Dates");
    type(screen, "Default Units", "7");
    choose(screen, "Default County", "BELLHAVEN");
    type(screen, "License Expire Date", "12/31/2027");
    click(screen, "Fill Current Record");
    // Only the dates were switched on, so the units typed as 7 are not yet applied and stay 0.
    EXPECT_EQ(holders("exp_date = '2027-12-31' AND units = 0"), QStringList{"0000001"});
    EXPECT_EQ(site.count("data_defaults", "county = 'BELLHAVEN' AND cnty_code = '02'"), 1);

    click(screen, "Use Default Units");
    click(screen, "Last Record");
    site.user.expect_question("all your license categoies", Answer::ok);
    site.user.expect_message("Only \"active\" establishments");
    click(screen, "Fill All Records");
    // The third establishment is inactive and the fourth is not licensed, so filling all leaves
    // both alone.
    EXPECT_EQ(holders("exp_date = '2027-12-31' AND units = 7"), (QStringList{"0000001", "0000002"}));

    open_tab(screen, "License Directory");
    site.user.expect_question("delete category FB", Answer::yes);
    click(screen, "Delete Category");
    click(screen, "Add Category");
    // The new category takes its units from the defaults, but its county and oper_id from the
    // establishment: 01 and OP1, not the default county 02.
    EXPECT_EQ(holders("category = '' AND units = 7 AND oper_id = 'OP1' AND cnty_code = '01'"), QStringList{"0000001"});
    EXPECT_EQ(site.count("l_type"), 4);

    open_tab(screen, "Non-Licensed Establishments");
    open_tab(screen, "Data Entry Defaults");
    EXPECT_EQ(find<QLineEdit>(screen, "License Expire Date").text(), "12/31/2027");
}

TEST(DirectoryScreen, ARightClickInACategoryCellOffersTheEditCommands)
{
    TestInstallation site;
    site.add_licensed();
    site.db().execute("UPDATE l_type SET eff_date = '2026-01-01'");
    LicenseDataEntry screen(site);
    show(screen);
    auto& list = find<RowsView>(screen, "License Status");

    for (const auto& [column, text] : {std::pair(0, "POOL"), {1, "03/04/2027"}, {3, "12"}}) {
        QApplication::clipboard()->setText(text);
        const QPoint place = list.visualRect(list.model()->index(0, column)).center();
        QContextMenuEvent right_click(QContextMenuEvent::Mouse, place, list.viewport()->mapToGlobal(place));
        QApplication::sendEvent(list.viewport(), &right_click);
        auto& menu = find<QMenu>(list, "edtshort");
        // P picks the paste command, and commit_cell() then ends the edit. The date is read month
        // first: 03/04/2027 becomes 2027-03-04.
        QTest::keyClick(&menu, Qt::Key_P);
        list.commit_cell();
    }
    EXPECT_EQ(site.count("l_type", "category = 'POOL' AND eff_date = '2027-03-04' AND units = 12"), 1);
}

TEST(DirectoryScreen, OnlyALocalAgencyClassifies)
{
    TestInstallation site;
    site.add_licensed();
    site.db().execute("DELETE FROM local_cat");
    site.db().execute("UPDATE data_defaults SET show_local_cat = 1");
    const QString add = "Add a classification for this establishment";
    {
        LicenseDataEntry screen(site);
        show(screen);
        EXPECT_FALSE(is_enabled(screen, add));
    }
    update_setup(site.db(), {{"agcytype", "Local"}});
    LicenseDataEntry screen(site);
    show(screen);
    click(screen, add);
    click(screen, "School");
    site.user.expect_message("Categories already created");
    click(screen, add);
    EXPECT_EQ(site.count("local_cat", "estab = '0000001' AND school AND NOT food"), 1);
}

TEST(DirectoryScreen, TheMapGetsTheAddressWholeOrSaysWhyNot)
{
    TestInstallation site;
    site.add_licensed({.addr1 = "5th & Main #2 100%+", .city = "Étang"});
    LicenseDataEntry screen(site);
    show(screen);
    click(screen, "Use Google Maps to locate the establishment");
    // Left unescaped, the ampersand would end the parameter q and the hash would start the
    // fragment. Full decoding must give back the address, the city and the ZV appended after them.
    EXPECT_EQ(QUrlQuery(site.fake_desktop.opened.value(0)).queryItemValue("q", QUrl::FullyDecoded),
              "5th & Main #2 100%+ Étang ZV");

    site.fake_desktop.can_open = false;
    site.user.expect_message("The map could not be opened in a web browser:\n" +
                             site.fake_desktop.opened.value(0).toDisplayString());
    click(screen, "Use Google Maps to locate the establishment");
    FakeDesktop::answer_now();
}

} // namespace korvane::test
