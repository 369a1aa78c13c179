/*
 * Checks the dialogs around an establishment: additional information with photos, editing from a
 * report, searching and classifying. Where a dialog is opened through in_dialog(), the given steps
 * run inside it, and the case then looks in the database or the report for what it left there.
 * find() throws when there is no such widget, which is how absence is checked.
 */
#include "estab_directory/establishments/ui/edit_license.h"
#include "estab_directory/establishments/ui/estab_info_dialog.h"
#include "estab_directory/establishments/ui/license_data_entry.h"
#include "estab_directory/establishments/ui/local_cat.h"
#include "estab_directory/search/ui/search_directory.h"
#include "estab_directory/search/ui/search_results.h"
#include "support/driving.h"
#include "support/test_installation.h"
#include "widgets/rows_view.h"

namespace korvane::test {

TEST(EstabInfo, HoldsCommentsAndPhotosFromAddNewUntilDelete)
{
    TestInstallation site;
    const Establishment e = site.add_licensed();
    const QString photo = site.root.filePath("photo.jpg");
    // The name ends in .jpg but the content is text, so a check of the extension alone would
    // accept it.
    const QString no_photo = site.root.filePath("notes.jpg");
    write_file(site.disk(), photo, picture_bytes());
    write_file(site.disk(), no_photo, "only text");
    LicenseDataEntry screen(site);
    show(screen);
    const auto open = [&] { click(screen, "Enter additional information for the establishment"); };

    in_dialog("estab_info2", open, [&](QWidget& dialog) {
        EXPECT_FALSE(is_enabled(dialog, "info"));
        site.user.expect_question("link additional information", Answer::yes);
        click(dialog, "Add New");
        site.user.expect_message("already have an establishment info record");
        click(dialog, "Add New");

        type(dialog, "info", "back\ndoor");
        // Shift and Home select back to the start of the line, so door is selected and back is
        // not; UPPERCASE must change just the selection and keep it selected.
        QTest::keyClick(&find(dialog, "info"), Qt::Key_Home, Qt::ShiftModifier);
        click(dialog, "UPPERCASE");
        EXPECT_EQ(find<QPlainTextEdit>(dialog, "info").textCursor().selectedText(), "DOOR");

        open_tab(dialog, "Photos");
        site.user.expect_picture_file(photo);
        click(find(dialog, "photo_2"), "Get Picture");
        // The refused file must not displace the picture taken before; photo_2 is compared with it
        // once the dialog has closed.
        site.user.expect_picture_file(no_photo);
        site.user.expect_message("is not a picture");
        click(find(dialog, "photo_2"), "Get Picture");
        click(find(dialog, "photo_2"), "Enlarge Picture");
        EXPECT_EQ(find(dialog, "photo_resize").windowTitle(), "Picture 2");
        type(dialog, "desc_2", "The cellar");
    });
    const EstabInfo info = find_estab_info(site.db(), e.estab).value();
    EXPECT_EQ((QStringList{info.cnty_code, info.info, info.desc_2}), (QStringList{"01", "back\nDOOR", "The cellar"}));
    EXPECT_EQ(info.photo_2, picture_bytes());
    EXPECT_NO_THROW(find(screen, "Additional Info Available"));

    in_dialog("estab_info2", open, [&](QWidget& dialog) {
        site.user.expect_question("delete the additional information", Answer::yes);
        click(dialog, "Delete");
    });
    EXPECT_EQ(site.count("estab_info"), 0);
    EXPECT_ANY_THROW(find(screen, "Additional Info Available"));
}

TEST(EstabInfo, NeedsANumberAndACounty)
{
    TestInstallation site;
    // The first pair lacks a number, the second has the number 12 but no county. The question is
    // answered before either refusal, and no record may come of it.
    for (const auto& [estab, refusal] : {std::pair("", "valid establishment record"), {"12", "assign a county code"}}) {
        EstabInfoDialog dialog(site, nullptr, EstabInfoDialog::Over::inspection, {.estab = estab});
        site.user.expect_question("link additional information", Answer::yes);
        site.user.expect_message(refusal);
        click(dialog, "Add New");
        EXPECT_ANY_THROW(find(dialog, "Delete"));
    }
    EXPECT_EQ(site.count("estab_info"), 0);
}

TEST(EditLicense, OnlyTheReportsOwnEstablishmentReachesTheReport)
{
    TestInstallation site;
    const Establishment own = site.add_non_licensed();
    const Establishment other = site.add_non_licensed();
    // The report belongs to own. Its name and address start blank, so what edit_license brings in
    // can be seen, while resp_perso already holds typed text that must stay.
    Inspection report{.current_insp = {.licennum = own.estab, .resp_perso = "Typed on site"},
                      .fei_report = CfpRecord()};
    const auto rename_and_escape = [&](const Establishment& e, const QString& name) {
        in_dialog(
            "edit_license", [&] { edit_license(site, nullptr, Directory::non_licensed, e.estab, report); },
            [&](QWidget& dialog) { type(dialog, "name", name); });
    };

    rename_and_escape(own, "Own");
    // Editing another establishment saves its row, but the same report must keep the name Own.
    rename_and_escape(other, "Other");
    EXPECT_EQ(site.db().texts("SELECT name FROM nonlicenz ORDER BY estab"), (QStringList{"Own", "Other"}));
    const InspectionHeader& header = report.current_insp;
    EXPECT_EQ(
        (QStringList{header.name, header.addr1, header.resp_perso, report.fei_report->name, report.fei_report->risk}),
        (QStringList{"Own", own.addr1, "Typed on site", "Own", "H"}));
}

TEST(Search, TakesTheWordAsTypedAndPicksOnlyFromTheProfile)
{
    TestInstallation site;
    site.add_licensed({.name = "Zoë's 100% Juice"});
    site.add_licensed({.name = "Outside", .addr1 = "ZOË'S LANE"});
    site.add_licensed({.name = "1000 Lakes", .fone = "555-0142"});
    // Takes Outside out of the profile; it can still be found, but not picked.
    site.db().execute("UPDATE selected_estab SET selected = 0 WHERE estab = '0000002'");
    // The word is taken literally: 100% finds one name, whereas a % read as a wildcard would also
    // find 1000 Lakes, and _ finds nothing. Blanks around it are dropped, an empty word finds all
    // three, and case is ignored beyond ASCII too, so zoË matches a name and an address.
    for (const auto& [word, count] :
         {std::pair("100%", 1), {"_", 0}, {" 0142 ", 1}, {"", 3}, {"1000 lAKES", 1}, {"zoË", 2}}) {
        const SearchResults results(site, nullptr, word);
        EXPECT_EQ(find<QLabel>(results, "current_search_count").text(), QString::number(count)) << word;
    }

    SearchResults results(site, nullptr, "zoë's");
    show(results);
    QStringList picked;
    QObject::connect(&results, &SearchResults::picked, [&](const QString& estab) { picked << estab; });
    auto& list = find<RowsView>(results);
    // One of the two rows is Outside, so one click is refused and the other picks 0000001.
    site.user.expect_message("not found in selected licensed records");
    for (const int row : {0, 1})
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(row, 2)).center());
    EXPECT_EQ(picked, QStringList{"0000001"});
}

TEST(StandAloneDialogs, SearchAndClassify)
{
    TestInstallation site;
    site.add_licensed({.name = "The Harbor"});
    const Establishment e = site.add_licensed({.name = "Harbor Inn"});

    SearchDirectory search(site, nullptr);
    show(search);
    site.user.expect_message("Search Item Not Found");
    // The search matches the start of a name: inn misses Harbor Inn, while harb finds it and
    // passes over The Harbor.
    type(search, "Equals...", "inn\n");
    type(search, "Equals...", "harb\n");
    EXPECT_EQ(search.found(), e.rowid);

    // With the table emptied, the click has to create the establishment's row as well as set its
    // flag.
    site.db().execute("DELETE FROM local_cat");
    LocalCat classification(site, nullptr, e);
    click(classification, "Ice Arenas");
    EXPECT_EQ(site.db().texts("SELECT estab FROM local_cat WHERE ice"), QStringList{e.estab});
}

} // namespace korvane::test
