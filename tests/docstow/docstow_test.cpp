/*
 * Checks how uploaded inspection PDFs are found, listed, marked, opened and exported. The archive
 * and screen cases share a temporary installation with a small upload tree, and read results from
 * labelled boxes, the fake desktop's list of opened files or the disk. Questions, messages and
 * folder choices are queued on site.user before the step that raises them. The desktop answers
 * later, so FakeDesktop::answer_now() runs before its failures are judged.
 */
#include "companion_programs/docstow/core/pdf_stow.h"
#include "companion_programs/docstow/ui/docstow.h"
#include "platform/paths.h"
#include "support/driving.h"
#include "support/test_installation.h"
#include "widgets/rows_view.h"

namespace korvane::test {
namespace {

// Three licences and seven files, laid out as county folder, city folder, file. Database and disk
// spell the same names differently (ASHGROVE and ashgrove, ab2 and AB2), so the counts below hold
// only if matching ignores case.
struct Uploads : TestInstallation {
    Uploads()
    {
        db().insert("fblcnty", County{"93", "AAA TRIBAL"});
        add_licensed({.estab = "0000001", .name = "Alpha", .city = "ASHGROVE"});
        add_licensed({.estab = "ab2", .name = "Beta", .city = "Ashgrove"});
        // The slash cannot stay in a folder name: ../Up is looked for as .._up, and so cannot
        // climb out of its county folder.
        add_licensed({.estab = "0000003", .name = "Gamma", .city = "../Up", .cnty_code = "93"});
        put("aaa tribal/.._up/LKR14260001_0000003.pdf");
        put("ALDERMOOR/ashgrove/FKR14260002_0000001.PDF");
        put("ALDERMOOR/ashgrove/FKR14120001_0000001.pdf");
        put("ALDERMOOR/ashgrove/SKR14260001_AB2.pdf");
        // The archive lists notes.pdf although it names no licence. The .txt is left out, and so
        // is the PDF under No Licence, a folder that matches no licensed city.
        put("ALDERMOOR/ashgrove/notes.pdf");
        put("ALDERMOOR/ashgrove/FKR14260003_0000001.txt");
        put("ALDERMOOR/No Licence/FKR14260004_0000001.pdf");
    }

    // Writes the file's own relative path as its content, so a later read can tell whether this
    // very file is still whole.
    QString put(const QString& relative)
    {
        const QString path = QDir(setup().pdf_updir).filePath(relative);
        make_folder(QFileInfo(path).path());
        write_file(disk(), path, relative.toUtf8());
        return path;
    }
};

RowsView& reports(const QWidget& screen)
{
    return find<RowsView>(screen, "PDF Inspection Reports");
}

QStringList listed(const QWidget& screen)
{
    return column_texts(reports(screen), "Inspection Report");
}

void mark(const QWidget& screen, int row)
{
    reports(screen).setCurrentIndex(reports(screen).model()->index(row, 0));
    QTest::keyClick(&reports(screen), Qt::Key_Space);
}

} // namespace

TEST(PdfArchive, VisitsEachFolderOfALicenceOnce)
{
    Uploads site;
    // This city has no folder on disk. Progress counts licences, so the total is 4; Alpha and Beta
    // share a folder, which leaves two folders found and two calls.
    site.add_licensed({.estab = "0000004", .city = "Nowhere"});
    QList<qint64> moves;
    const PdfArchive archive(site.db(), site.setup().pdf_updir, [&](qint64 done, qint64 total) {
        EXPECT_EQ(total, 4);
        moves << done;
    });
    EXPECT_EQ(moves.size(), 2) << "a missing folder moves no progress, and a folder is listed once";
    EXPECT_EQ(moves.last(), 4);
    ASSERT_EQ(archive.files().size(), 5);
    EXPECT_EQ(archive.files().back().estab(), "0000003") << "county 93 comes after the ordinary ones";
    EXPECT_EQ(archive.files_of("ab2").size(), 1);
    EXPECT_TRUE(archive.files_of("").empty());
    EXPECT_EQ(PdfArchive(site.db(), " ").pdfupload(), "");
}

TEST(PdfArchive, ListsNoFileThatALinkInTheTreeFindsElsewhere)
{
    Uploads site;
    const QDir elsewhere(site.root.filePath("elsewhere"));
    make_folder(elsewhere.filePath("Ashgrove"));
    write_file(site.disk(), elsewhere.filePath("Ashgrove/FKR14260009_0000001.pdf"), "not the archive's");
    const QDir uploads(site.setup().pdf_updir);
    // The link has a well-formed report name and lies in a folder that is visited, so only where
    // it points to can keep it off the list.
    QFile::link(elsewhere.filePath("Ashgrove/FKR14260009_0000001.pdf"),
                uploads.filePath("ALDERMOOR/ashgrove/FKR14260008_0000001.pdf"));
    QFile::link(elsewhere.path(), uploads.filePath("aaa tribal"));
    QFile::rename(uploads.filePath("aaa tribal/.._up"), elsewhere.filePath(".._up"));

    const PdfArchive archive(site.db(), site.setup().pdf_updir);
    QStringList names;
    for (const PdfFile& file : archive.files())
        names << file.full_name;
    EXPECT_EQ(names.size(), 4) << names.join(u' ').toStdString();
    EXPECT_FALSE(names.join(u' ').contains("FKR14260008") || names.join(u' ').contains("LKR14260001"));
}

TEST(Docstow, OpensAndCopiesWhatWasMarkedUnderSeveralLicences)
{
    Uploads site;
    Docstow screen(site);
    show(screen);
    EXPECT_EQ(listed(screen), (QStringList{"FKR14120001_0000001.pdf", "FKR14260002_0000001.PDF"}));
    mark(screen, 1);
    click(screen, "Next Record");
    // Beta's one report. The count of 2 below shows that marks survive the move to another record.
    mark(screen, 0);
    EXPECT_EQ(find<QLineEdit>(screen, "Selected:").text(), "2");

    click(screen, "Open Selected");
    ASSERT_EQ(site.fake_desktop.opened.size(), 2);
    EXPECT_EQ(site.fake_desktop.opened.last().fileName(), "SKR14260001_AB2.pdf");

    const auto export_to = [&](const QString& folder) {
        site.user.expect_question("Select your export file location.", Answer::ok);
        site.user.expect_folder(folder);
    };
    const QString source = site.fake_desktop.opened.first().toLocalFile();
    // Exporting into the folder the file already lies in must not harm it: a copy that cleared its
    // target first would empty the source.
    export_to(QFileInfo(source).path());
    click(screen, "Export Selected");
    EXPECT_EQ(read_file(source), "ALDERMOOR/ashgrove/FKR14260002_0000001.PDF");
    EXPECT_EQ(find<QLineEdit>(screen, "Name:").text(), "Alpha");

    // Both files are still marked after the first export. One source is now gone, yet the other
    // must still be copied.
    QFile::remove(source);
    const QTemporaryDir target;
    export_to(target.path());
    site.user.expect_message("1 of 2 files could not be copied");
    click(screen, "Export Selected");
    // Hidden files are listed too, so a leftover of the failed copy would show.
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"SKR14260001_AB2.pdf"});

    open_tab(screen, "Advanced Search");
    // With Control held the names sort downwards, so Gamma comes first, and the directory tab
    // follows the order set in the search tab.
    click_heading(find<RowsView>(screen), "Name", Qt::ControlModifier);
    open_tab(screen, "License Directory");
    EXPECT_EQ(listed(screen), QStringList{"LKR14260001_0000003.pdf"});
}

TEST(Docstow, AClickAnywhereInTheSelectCellMarksTheReport)
{
    Uploads site;
    Docstow screen(site);
    show(screen);
    RowsView& list = reports(screen);
    // A negative x counts from the cell's right edge, any other from its left: -4 lands near the
    // right edge, 10 on the check box.
    const auto click_cell = [&](int row, int x) {
        const QRect cell = list.visualRect(list.model()->index(row, 0));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          {x < 0 ? cell.right() + x : cell.left() + x, cell.center().y()});
    };
    const auto marked = [&] { return find<QLineEdit>(screen, "Selected:").text(); };

    const int away_from_the_box = -4;
    click_cell(1, away_from_the_box);
    EXPECT_EQ(marked(), "1");
    EXPECT_EQ(list.current_row(), 1);
    click_cell(0, away_from_the_box);
    EXPECT_EQ(marked(), "2");
    click_cell(1, away_from_the_box);
    EXPECT_EQ(marked(), "1") << "a second click takes the mark away";

    const QRect name = list.visualRect(list.model()->index(0, 1));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, name.center());
    EXPECT_EQ(marked(), "1") << "the report's name only chooses the row";
    EXPECT_EQ(list.current_row(), 0);
    click_cell(1, 10); // on the box itself
    EXPECT_EQ(marked(), "2");
    EXPECT_EQ(list.current_row(), 1);

    // Both rows are marked when a round starts. The first click_cell is the first half of the
    // double click and lowers the count to 1; the second half must not toggle it back. The last
    // click restores 2 for the next round.
    for (const int x : {10, away_from_the_box}) {
        // As a double click comes from the screen: press and release, then press, double click and release.
        click_cell(1, x);
        const QRect cell = list.visualRect(list.model()->index(1, 0));
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {},
                           {x < 0 ? cell.right() + x : cell.left() + x, cell.center().y()});
        EXPECT_EQ(marked(), "1") << "a double click takes the mark away once, at " << x;
        click_cell(1, x);
        EXPECT_EQ(marked(), "2");
    }
}

TEST(Docstow, QueriesByYear)
{
    Uploads site;
    Docstow screen(site);
    show(screen);
    open_tab(screen, "Browse/Sort Licensed Establishments");
    click(screen, "Year Filter On");
    click(screen, "Run Query");
    EXPECT_TRUE(shows(screen, "Total:  4")) << "an empty year restricts nothing";

    // The year comes from the file name: FKR1426 counts as 2026 and FKR1412 as 2012, so three
    // reports match here and one matches further down.
    find<QComboBox>(screen, "Year").setCurrentText("2026");
    click(screen, "Run Query");
    click(screen, "Select All");
    click(screen, "Open");
    EXPECT_EQ(site.fake_desktop.opened.size(), 3);

    choose(screen, "Year", "2012");
    EXPECT_TRUE(previewed_text([&] { click(screen, " Report Print Preview"); }).contains("Alpha\nFKR14120001\n"));
    EXPECT_EQ(listed(screen), QStringList{"FKR14120001_0000001.pdf"});
    EXPECT_EQ(find<QLineEdit>(screen, "Selected:").text(), "0");
    in_dialog(
        "MyPreview", [&] { click(screen, " Report Print Preview"); },
        [](QWidget& preview) { EXPECT_TRUE(shows(preview, "Press Esc key to close report.")); });

    site.user.expect_folder(site.root.path());
    click(screen, "Export the query results to an Excel file");
    EXPECT_TRUE(QFile::exists(site.root.filePath("curLicense_Query.xls")));
}

TEST(Docstow, SaysWhyItOpensNothing)
{
    TestInstallation site;
    site.user.expect_message("You must define the storage location");
    pdf_stow(site, "", {});
    site.user.expect_message("PDF directory not found or invalid.");
    // The missing folder settles it: the file passed along must not be opened.
    pdf_stow(site, site.root.filePath("gone"), {{.full_name = "korvane.ini", .full_path = site.folder() + u'/'}});
    EXPECT_TRUE(site.fake_desktop.opened.isEmpty());

    const std::vector<PdfFile> files = {{.full_name = "FKR14260001_0000001.pdf", .full_path = site.folder() + u'/'},
                                        {.full_name = "gone.pdf", .full_path = site.folder() + u'/'}};
    write_file(site.disk(), files[0].path(), "%PDF");
    site.fake_desktop.can_open = false;
    // One message covers two failures: no program takes files[0], and files[1] is not on disk, so
    // it does not reach the desktop.
    site.user.expect_message("No program on this computer could open these PDF files:\n" +
                             QDir::toNativeSeparators(files[0].path() + u'\n' + files[1].path()));
    pdf_stow(site, site.folder(), files);
    FakeDesktop::answer_now();
    EXPECT_EQ(site.fake_desktop.opened.size(), 1) << "a missing file is not handed on";

    // A program that fails after it took its file is told of when it fails.
    site.fake_desktop.fails_late = true;
    // This time files[0] is taken at first, so two messages follow: this one for the missing file,
    // the next once fail_late() reports files[0].
    site.user.expect_message("No program on this computer could open these PDF files:\n" +
                             QDir::toNativeSeparators(files[1].path()));
    pdf_stow(site, site.folder(), files);
    FakeDesktop::answer_now();
    site.user.expect_message("No program on this computer could open these PDF files:\n" +
                             QDir::toNativeSeparators(files[0].path()));
    site.fake_desktop.fail_late();
    EXPECT_TRUE(QTest::qWaitFor([&] { return site.user.all_seen(); }));
}

// Programs that took their files and then fail, one after another, are told of in one box.
TEST(Docstow, TellsInOneBoxOfTheFilesWhoseProgramsFailLate)
{
    TestInstallation site;
    std::vector<PdfFile> files;
    for (const char* name : {"FKR14260001_0000001.pdf", "FKR14260002_0000002.pdf", "FKR14260003_0000003.pdf"}) {
        files.push_back({.full_name = name, .full_path = site.folder() + u'/'});
        write_file(site.disk(), files.back().path(), "%PDF");
    }
    site.fake_desktop.fails_late = true;
    pdf_stow(site, site.folder(), files);
    FakeDesktop::answer_now();

    // One expectation holds both names, so two boxes with a name each would not meet it, although
    // the failures arrive one at a time.
    site.user.expect_message("No program on this computer could open these PDF files:\n" +
                             QDir::toNativeSeparators(files[0].path() + u'\n' + files[1].path()));
    for (int failing = 0; failing < 2; ++failing) { // the third file stays open
        site.fake_desktop.fail_late(1);
        FakeDesktop::answer_now();
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return site.user.all_seen(); }));
}

} // namespace korvane::test
