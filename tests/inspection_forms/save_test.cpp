/*
 * Checks that the tables, the PDF archive and the PDF upload folder agree after a report is
 * printed, saved, modified, discarded or deleted, even when the work is cut off midway. A print
 * puts the PDF into the archive before the report is stored, and unsaved_pdf.json in the
 * installation's folder records what is still open. The next start, played here by
 * recover_unsaved_pdf(), finishes or undoes that work. A copy in the upload folder that a change
 * makes outdated is removed with the change, or waits in outdated_copies.json until the folder can
 * be reached. Questions and messages have to be announced to site.user before the call that raises
 * them.
 */
#include "cfp_form/core/cfp_calculation.h"
#include "cfp_form/core/cfp_items.h"
#include "inspecting.h"
#include "inspection_forms/core/orders.h"
#include "inspection_forms/core/save_report.h"
#include "platform/paths.h"
#include "records/outdated_copies.h"
#include "records/report_numbers.h"
#include "records/stored_report.h"
#include "report_programs/completed_inspections/core/stored_reports.h"
#include "report_programs/inspection_report/core/unsaved_pdf.h"
#include "support/folders.h"
#include "support/interruption.h"
#include "system_setup/exchange/pdf_upload/core/pdf_upload.h"

#include <QDirIterator>

namespace korvane::test {
namespace {

const Kind& food = kind(KindId::food);
using Closing = OpenReport::Closing;

/// A new food report with one order, for the diner.
struct DinerReport {
    // The establishment is selected before the order is set, so the report is already the diner's
    // when it gets its one current order. Several tests below count on that single row in
    // food_det.
    DinerReport()
    {
        open.select({diner});
        open.report.current_orders = {site.order(KindId::food, "3-501.16A1")};
    }

    /// Saves the new report and opens it again.
    std::unique_ptr<OpenReport> reopened()
    {
        // The print comes first, so the archive holds a PDF when the report is stored. The report
        // gets the number KR14261001, the first that a new installation gives out, which is why
        // the tests can write it out.
        print(open);
        close(site, open, Answer::yes);
        site.user.expect_message("no outstanding violations");
        return std::make_unique<OpenReport>(site, InspectionStart{&food, "KR14261001", true});
    }

    // The order of these members matters: diner and open are both built from site, and open is
    // destroyed before the installation that it refers to.
    TestInstallation site;
    Establishment diner = site.add_licensed({.name = "Diner", .city = "OAK FALLS"});
    OpenReport open{site, new_start(site, food)};
};

// Each TEST_F gets a fresh installation and report through this base. Tests that need a new one
// for each round of a loop create a DinerReport themselves inside the loop.
struct Saving : testing::Test, DinerReport {};

/// The text of the report's PDF, in words between single blanks, which must show every open order that the tables hold
/// of the report, and only those.
QString archive_agreeing_with_the_tables(TestInstallation& site)
{
    EXPECT_EQ(archived(site).size(), 1);
    // The blanks at both ends let a number at the very start or end of the text match as well.
    // Searching for the number between blanks keeps one that is merely part of a longer word from
    // counting.
    const QString printed = ' ' + archived_text(site).simplified() + ' ';
    const QStringList stored =
        site.db().texts("SELECT order_num FROM food_det WHERE rptnumber = 'KR14261001' AND ord_code <> '3'");
    // Goes through the whole catalogue of orders and not just the stored ones, because the two
    // sides must be equal both ways: a stored order missing from the PDF fails, and so does a
    // printed one that the tables do not hold as open.
    for (const QString& order : site.db().texts("SELECT order_num FROM food_ord"))
        EXPECT_EQ(printed.contains(' ' + order + ' '), stored.contains(order)) << order.toStdString();
    return printed;
}

/// The files in the PDF upload folder, by their paths below it, in order.
QStringList uploaded(TestInstallation& site)
{
    const QDir upload(site.setup().pdf_updir);
    QStringList files;
    // Hidden files are included so that a half-written copy would show up too. Folders are not
    // listed, so an upload folder that holds nothing but empty folders gives an empty list.
    for (QDirIterator file(upload.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); file.hasNext();)
        files << upload.relativeFilePath(file.next());
    files.sort();
    return files;
}

// The number is that of the PDFs which this run copies, not of the files that the folder then
// holds. A report whose current PDF was exported before does not count again.
void export_pdf_files(TestInstallation& site, int copied)
{
    site.user.expect_message(QString::number(copied) + " PDF File(s) successfully uploaded.");
    pdf_upload(site);
}

/// Saves the diner's new report, exports its PDF and opens the report again.
std::unique_ptr<OpenReport> exported_and_reopened(DinerReport& diner)
{
    auto reopened = diner.reopened();
    export_pdf_files(diner.site, 1);
    return reopened;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

bool notes_left(TestInstallation& site)
{
    // The star after the name also catches a temporary file that begins with it, so a note that
    // was cut off while being written counts as left over.
    return !QDir(site.folder()).entryList({"unsaved_pdf.json*"}, QDir::Files | QDir::Hidden).isEmpty();
}

bool copies_waiting(TestInstallation& site)
{
    return !QDir(site.folder()).entryList({"outdated_copies.json*"}, QDir::Files | QDir::Hidden).isEmpty();
}

/// Deletes the diner's saved report, or saves `modified`, and expects to be told that the PDF upload folder could not
/// be reached for the copy of what that leaves outdated.
void change_unreached(TestInstallation& site, OpenReport* modified, bool told = true)
{
    // A null report means deletion, and the question to be answered differs accordingly. The
    // question is announced before the message, in the order in which they come up.
    site.user.expect_question(modified ? "Do you want to save this report?"
                                       : "Are you sure you want to delete report number KR14261001",
                              Answer::yes);
    if (told)
        site.user.expect_message("cannot be reached, so the outdated PDF");
    if (modified) {
        // The callback is where a save has the CFP form completed, as complete_cfp_form does
        // further down. Here it returns false, and the save is still expected to get through.
        EXPECT_EQ(modified->close([] { return false; }), OpenReport::Closing::saved);
    } else {
        // The diner's report is the one row of foodinsp, so the query needs no condition to find
        // its rowid.
        EXPECT_TRUE(delete_report(site, food, site.db().value<qint64>("SELECT rowid FROM foodinsp")));
    }
}

/// Takes the PDF upload folder away until back(), as a network folder that is not there does; or leaves an empty
/// folder in its place, as a mount point does whose medium is not mounted.
class UploadFolderAway {
public:
    // The setup's path ends in a separator, as the tests append relative paths to it directly.
    // cleanPath() takes that off: with "/x/upload/" the new name would otherwise be
    // "/x/upload/.away", which lies inside the very folder that is to be renamed, instead of
    // "/x/upload.away" beside it.
    UploadFolderAway(TestInstallation& site, bool left_empty)
        : folder_(QDir::cleanPath(site.setup().pdf_updir)), away_(folder_ + ".away")
    {
        EXPECT_TRUE(QDir().rename(folder_, away_));
        if (left_empty) {
            EXPECT_TRUE(QDir().mkdir(folder_));
        }
    }
    // Has to be called by the test, since no destructor puts the folder back. rmdir() removes an
    // empty folder and does nothing if there is none; had something been written into the empty
    // folder meanwhile, it would stay and the rename would fail, which the expectation reports.
    void back()
    {
        QDir().rmdir(folder_);
        EXPECT_TRUE(QDir().rename(away_, folder_));
    }

private:
    // folder_ must be declared first, because the initializer of away_ reads it.
    QString folder_, away_;
};

} // namespace

TEST_F(Saving, AFailedSaveChangesNothingAndCanBeRepeated)
{
    open.header().resp_perso = "Pat Doe";
    // A reading left behind under the number that the new report is about to get. The save has to
    // clear it, or the new report would take over a reading that is not its own; the count of
    // foodtemp below is 0 for that reason.
    site.db().insert("foodtemp", {{"rptnumber", "KR14261001"}, {"product", "Of a deleted report"}});
    print(open);

    // Breaking one of the tables that the save writes makes it fail partway. The sum of 0 below
    // then shows that the rows of the other tables were taken back, as was the change to the
    // licence, and the report number is still free.
    site.break_table("fei_report");
    EXPECT_THROW(close(site, open, Answer::yes), Failure);
    EXPECT_EQ(site.count("foodinsp") + site.count("food_det") + site.count("licenz", "resp_perso <> ''"), 0);
    EXPECT_EQ(next_report_number(site.db(), food), "KR14261001");

    site.mend_table("fei_report");
    // The failed save has left the report open with its content, so it can be cancelled and then
    // saved with nothing entered again.
    EXPECT_EQ(close(site, open, Answer::cancel), Closing::stays_open);
    EXPECT_EQ(close(site, open, Answer::yes), Closing::saved);
    // One report, one order and one CFP row make 3.
    EXPECT_EQ(site.count("foodinsp", "tier1 = 1") + site.count("food_det") + site.count("fei_report"), 3);
    EXPECT_EQ(site.count("licenz", "resp_perso = 'Pat Doe'"), 1);
    EXPECT_EQ(site.count("foodtemp"), 0);
    EXPECT_EQ(current_report_numbers(site.db())[0], "KR14261001");
}

TEST_F(Saving, IsAllOrNothingWhereverItIsCutOff)
{
    print(open);
    // The print stays outside, so the cuts fall in the save alone. The sum of 3 afterwards shows
    // that the save did go through in the end, and did so once.
    expect_all_or_nothing(site.db(), [&] { close(site, open, Answer::yes); });
    EXPECT_EQ(site.count("foodinsp") + site.count("food_det") + site.count("fei_report"), 3);
}

TEST_F(Saving, FoldersThatRefuseWritesAreReportedAndKeepTheWork)
{
    // Skipped where the machine cannot make a folder refuse writes, since the test would then have
    // nothing to observe.
    SKIP_UNLESS_OFFERED(Offer::unwritable_folders);
    {
        // The refusal lasts as long as this object, hence the inner blocks. The print fails to
        // store its PDF but leaves the report usable.
        UnwritableFolder archive(site.setup().pdf_dir);
        site.user.expect_message("Aldermoor");
        print(open);
        EXPECT_EQ(archived(site), QStringList());
    }
    {
        UnwritableFolder tables(site.tables_folder());
        EXPECT_THROW(close(site, open, Answer::yes), Failure);
        EXPECT_EQ(site.count("foodinsp") + site.count("food_det") + site.count("fei_report"), 0);
    }
    // Nothing is printed again before this save, yet the archive holds the PDF afterwards: the
    // save itself stores what the failed print could not.
    EXPECT_EQ(close(site, open, Answer::yes), Closing::saved);
    EXPECT_EQ(site.count("foodinsp") + site.count("food_det") + site.count("fei_report"), 3);
    EXPECT_EQ(archived(site), QStringList{"Aldermoor/Oak Falls/FKR14261001_0000001.pdf"});
}

TEST_F(Saving, ThePdfGoesWithTheEstablishmentOrTheDiscardedReport)
{
    print(open);
    EXPECT_EQ(archived(site), QStringList{"Aldermoor/Oak Falls/FKR14261001_0000001.pdf"});

    // Selecting another establishment takes the printed PDF away at once, since it names the
    // diner. The new city reads like a path two folders up, and the next print must still put its
    // PDF where archived() finds it.
    open.select({site.add_licensed({.city = "../.."})});
    EXPECT_EQ(archived(site), QStringList());
    EXPECT_EQ(close(site, open, Answer::cancel), Closing::stays_open); // it may still be saved

    print(open);
    EXPECT_EQ(archived(site).size(), 1);
    EXPECT_EQ(close(site, open, Answer::no), Closing::discarded);
    EXPECT_EQ(archived(site), QStringList());
    EXPECT_EQ(site.count("foodinsp"), 0);
}

TEST(DiscardingAPrintedReport, TakesAwayTheFoldersThatItsPdfAloneMade)
{
    // What the archive holds before the report is begun, which is all that it holds again once the report is given up.
    for (const QStringList& before : {QStringList(), QStringList{"Bellhaven/"},
                                      QStringList{"Bellhaven/Elmsworthy/LKR14260999_0000009.pdf", "Caskwell/"}}) {
        TestInstallation site;
        // An entry that ends in a slash is a folder without content. The three rounds begin with
        // nothing, with an empty county folder, and with a city folder that holds another report's
        // PDF beside a second, empty county folder.
        for (const QString& entry : before) {
            const QString path = site.setup().pdf_dir + entry;
            // For an entry such as "Bellhaven/" the part before the last slash is the folder
            // itself, so that is what gets made. For an entry with a file name it is the folder
            // that the file goes into.
            make_folder(QFileInfo(path).path());
            if (!entry.endsWith(u'/'))
                write_file(site.disk(), path, "pdf");
        }
        const QStringList held = archive_entries(site);
        // Builds the listing expected while a PDF is there. With "Bellhaven" already held, it adds
        // "Bellhaven/Elmsworthy" and the PDF below it. The check for what is there already keeps a
        // folder that existed before from being listed twice.
        const auto held_and = [&](const QString& county, const QString& city, const QString& pdf) {
            QStringList entries = held;
            for (const QString& entry : {county, county + '/' + city, county + '/' + city + '/' + pdf}) {
                if (!entries.contains(entry))
                    entries << entry;
            }
            entries.sort();
            return entries;
        };
        // The establishments get the numbers 0000001 and 0000002 in the order in which they are
        // added, and the county codes 02 and 03 put them under Bellhaven and Caskwell. A PDF's
        // name joins a letter for the kind, the report number and the establishment's number, so
        // LKR14261001_0000002.pdf is the lodging report printed for the second.
        site.add_licensed({.name = "Ridge Inn", .city = "ELMSWORTHY", .cnty_code = "02"}, KindId::lodging);
        site.add_licensed({.name = "Harbour Inn", .city = "OAK FALLS", .cnty_code = "03"}, KindId::lodging);
        OrderForm screen(site, new_start(site, kind(KindId::lodging)));
        show(screen);
        const auto print_for = [&](const QString& county, const QString& city, const QString& establishment) {
            for (const QString& node : {county, city, establishment})
                click_node(screen, "Establishments", node);
            click(screen, "Select Record");
            previewed_text([&] { click(screen, "Print Report"); });
        };

        print_for("BELLHAVEN", "Elmsworthy", "Ridge Inn");
        EXPECT_EQ(archive_entries(site), held_and("Bellhaven", "Elmsworthy", "LKR14261001_0000001.pdf"));
        print_for("CASKWELL", "Oak Falls", "Harbour Inn"); // the report moves, and its first PDF goes
        EXPECT_EQ(archive_entries(site), held_and("Caskwell", "Oak Falls", "LKR14261001_0000002.pdf"));
        site.user.expect_question("Do you want to save this report?", Answer::no);
        click(screen, "Close");
        // Compares folders as well as files. Folders made for the two prints must be gone, while
        // one that was there before stays even if it is empty.
        EXPECT_EQ(archive_entries(site), held) << before.join(' ').toStdString();
    }
}

TEST_F(Saving, ThePdfOfAReportThatWasCutOffIsSetAsideAtTheNextStart)
{
    print(open);
    site.user.expect_message("Report KR14261001 was printed, but");
    // Called with the report printed but not saved, which is how a start finds things after the
    // program ended too early. The PDF must leave the archive, as no stored report belongs to it,
    // but it is kept in a folder of its own under the date and time.
    recover_unsaved_pdf(site);
    EXPECT_EQ(archive_entries(site), QStringList()); // nor the folders that were made for the PDF
    EXPECT_EQ(QDir(site.folder() + "/unsaved reports").entryList(QDir::Files),
              QStringList{"2026-06-15 103000 FKR14261001_0000001.pdf"});

    // Cut off between the database's commit and the end of the save.
    print(open);
    // Writes the tables directly and skips what close() does afterwards, so the note of the
    // unsaved PDF is still there. The recovery has to see that the report is stored after all,
    // leave its PDF in the archive and say nothing.
    save_report(site.db(), finalize(open.report), false);
    recover_unsaved_pdf(site);
    EXPECT_EQ(archived(site).size(), 1);
}

TEST_F(Saving, TheSaveFilesTheLastPreviewWhereTheReportIsLookedFor)
{
    print(open);
    // The city changes after the print and nothing is printed again. The PDF was filed under Oak
    // Falls, and the listing below shows that the save moved it to Elm and removed the folder that
    // this left empty.
    open.header().city = "ELM";
    close(site, open, Answer::yes);
    EXPECT_EQ(archive_entries(site),
              (QStringList{"Aldermoor", "Aldermoor/Elm", "Aldermoor/Elm/FKR14261001_0000001.pdf"}));
}

TEST_F(Saving, TheSaveMakesUpForAPdfThatWasNotStored)
{
    print(open);
    open.header().comment = "Second thoughts";
    // Zero steps may succeed, so the very next access to the disk fails. The second print
    // therefore leaves the first PDF in the archive, without the new comment.
    site.failing_disk.fail_after(0);
    site.user.expect_message("The archive still holds the earlier one.");
    print(open);

    site.failing_disk.recover();
    // The save must notice that the archived PDF is older than the last print and write it anew;
    // otherwise the stored comment and the PDF would differ.
    close(site, open, Answer::yes);
    EXPECT_TRUE(archived_text(site).contains("Second thoughts"));
}

TEST_F(Saving, AnArchiveThatFailsIsReportedAndDoesNotStopTheSave)
{
    site.failing_disk.fail_after(0);
    site.user.expect_message("No space left on device.");
    print(open);
    EXPECT_EQ(archived(site), QStringList());

    // An empty folder and one that does not exist get messages of their own. Each is set just
    // before a print, because the print is what looks at the setting.
    for (const auto& [folder, text] : {std::pair("", "You must define"), {"/nowhere", "PDF directory invalid."}}) {
        update_setup(site.db(), {{"pdf_dir", folder}});
        site.user.expect_message(text);
        print(open);
    }
    // The disk has not been mended since the start of the test. With PDFs switched off, the print
    // no longer needs it and neither does the save, which therefore gets through. None of the
    // prints so far may have claimed that a PDF was saved.
    update_setup(site.db(), {{"do_pdf", false}});
    print(open);
    EXPECT_FALSE(site.user.notices.contains("PDF Document Saved..."));
    EXPECT_EQ(close(site, open, Answer::yes), Closing::saved);
}

TEST_F(Saving, AModificationReplacesThePdfOnlyWhenItIsSaved)
{
    open.report.signature = picture_bytes();
    const auto modified = reopened();
    EXPECT_TRUE(modified->report.signature.isEmpty()); // to be signed again
    const QString path = site.setup().pdf_dir + archived(site).first();
    // The bytes are kept for comparison, since a file with the same name could still have new
    // content.
    const QByteArray original = read_file(path);

    modified->header().comment = "Second thoughts";
    print(*modified);
    modified->select({site.add_licensed()});
    print(*modified);
    // Two prints, the second for another establishment, have been made by now. Discarding the
    // modification must leave the stored report with the PDF that it had, byte for byte, under its
    // old name.
    close(site, *modified, Answer::no);
    EXPECT_EQ(archived(site).size(), 1);
    EXPECT_EQ(read_file(path), original);

    print(*modified);
    close(site, *modified, Answer::yes);
    // Saving replaces the old PDF with one filed under the other establishment's city and number.
    // The counts below show that foodinsp still has one row and that the order rows have gone over
    // to establishment 0000002 too.
    EXPECT_EQ(archived(site), QStringList{"Aldermoor/Ashgrove/FKR14261001_0000002.pdf"});
    EXPECT_TRUE(archived_text(site).contains("Second thoughts"));
    EXPECT_EQ(site.count("foodinsp"), 1);
    EXPECT_EQ(site.count("food_det", "e_num = '0000002'"), site.count("food_det"));
}

TEST_F(Saving, AModificationKeepsItsReadingsAsWideAsTheyWereStored)
{
    // The values are long, with a location of 254 characters, so that any step of storing,
    // reopening, printing and storing again that shortened one would show. The product is 30
    // characters long for a temperature and 28 for a sanitizer.
    const QString location(254, u'L');
    const Reading temperature{.product = QString(30, u'T'), .location = location, .temp = "1234567"};
    const Reading sanitizer{.product = QString(28, u'S'),
                            .location = location,
                            .temp = "1234567",
                            .concentrat = "1234567",
                            .operator_ = ">"};
    open.report.current_foodtemp = {temperature};
    open.report.current_food_san = {sanitizer};
    const auto modified = reopened();
    print(*modified);
    close(site, *modified, Answer::yes);

    // Joins the fields in the order of the queries below. A temperature leaves the last two empty,
    // so the same function gives just product, location and temp for it.
    const auto whole = [](const Reading& reading) {
        return reading.product + reading.location + reading.temp + reading.concentrat + reading.operator_;
    };
    EXPECT_EQ(site.db().texts("SELECT product || location || temp FROM foodtemp"), QStringList{whole(temperature)});
    EXPECT_EQ(site.db().texts("SELECT product || location || temp || concentrat || operator FROM food_san"),
              QStringList{whole(sanitizer)});
}

TEST(ModifyingAFoodReport, TakesUpItsCfpFormAndStoresTheOneThatItsPdfPrints)
{
    struct Case {
        const char* what;
        bool order_deleted;
        int status_21; ///< As the inspector finds item 21 on the form, and as it is stored.
    };
    for (const Case c : {Case{"nothing changed", false, CfpStatus::out},
                         {"the order of item 21 deleted", true, CfpStatus::unmarked}}) {
        SCOPED_TRACE(c.what);
        DinerReport diner;
        TestInstallation& site = diner.site;
        update_setup(site.db(), {{"fei_form", true}});
        CfpRecord& first = diner.open.report.fei_report.emplace();
        // Marks each judged item as in compliance first, then sets two exceptions that no order
        // decides. They show later whether the inspector's own marks come back when the report is
        // modified.
        for (const JudgedItem& item : judged_items())
            first.item(item.number).status = CfpStatus::in;
        first.item(7).status = CfpStatus::not_observed;
        first.item(22).status = CfpStatus::not_applicable;
        first.food_recall = "Romaine lettuce recall posted";
        // Has to run after the marks are set: the diner's order belongs to item 21, and this is
        // what turns that item from in to out in the record that gets stored.
        calculate_cfp(first, diner.open.report);
        // The reopened report is dropped at once, since the point here is that the first version
        // gets saved.
        diner.reopened();
        // Set behind the program's back, so that the check of trans at the end shows whether the
        // modification kept the stored value or wrote the record with a fresh one.
        site.db().execute("UPDATE fei_report SET trans = 1");
        const CfpRecord stored_first = load_inspection(site.db(), food, "KR14261001")->fei_report.value();

        site.user.expect_message("no outstanding violations");
        OrderForm screen(site, {&food, "KR14261001", true});
        show(screen);
        if (c.order_deleted) {
            open_tab(screen, "Browse/Edit");
            set_cell(screen, "Current Orders", 0, "Delete", true);
        }
        // Two windows are nested here: printing first opens the CFP form, where the checks run,
        // and its Print Preview button leads on to the text that previewed_text() waits for.
        previewed_text([&] {
            in_dialog(
                "fei_form", [&] { click(screen, "Print Report"); },
                [&](QWidget& form) {
                    EXPECT_TRUE(find<QRadioButton>(find(form, "Optiongroup07"), "N/O").isChecked());
                    EXPECT_TRUE(find<QRadioButton>(find(form, "Optiongroup22"), "N/A").isChecked());
                    EXPECT_EQ(find<QPlainTextEdit>(form, "Food Recalls").toPlainText(), first.food_recall);
                    EXPECT_EQ(shows(form, "Out of Compliance"), c.status_21 == CfpStatus::out);
                    if (c.status_21 == CfpStatus::unmarked) // no order says it is out any more, so it is asked
                        click(find(form, "Optiongroup21"), "N/A");
                    click(form, "Print Preview");
                });
        });
        save(site, screen);

        const CfpRecord stored = load_inspection(site.db(), food, "KR14261001")->fei_report.value();
        for (int number = 1; number <= CfpRecord::item_count; ++number) {
            // Item 21 alone may differ from the first version, and only if its order was deleted,
            // because the inspector then marked it N/A in the form. Any other difference means
            // that a mark was lost or recalculated wrongly.
            const int wanted =
                number == 21 && c.order_deleted ? CfpStatus::not_applicable : stored_first.item(number).status;
            EXPECT_EQ(stored.item(number).status, wanted) << number;
        }
        EXPECT_EQ(stored.food_recall, first.food_recall);
        // Item 21 is the one item out of compliance, so it accounts for the single risk factor,
        // and deleting its order brings the number to 0.
        EXPECT_EQ(stored.risk_factors, c.order_deleted ? 0 : 1);
        EXPECT_TRUE(stored.trans);
        EXPECT_EQ(site.count("fei_report"), 1);
        const QString pdf = archived_text(site).simplified();
        for (const int number : {7, 21, 22}) {
            // The second call fills both remaining places at once, so a percent sign within a
            // caption is not taken for a place to be filled. For item 7 the line is its number,
            // its status and its caption with single blanks between them.
            const QString line = QString("%1 %2 %3")
                                     .arg(number)
                                     .arg(cfp_status_text(stored.item(number).status), cfp_item_caption(number));
            EXPECT_TRUE(pdf.contains(line)) << line.toStdString();
        }
        EXPECT_TRUE(pdf.contains("Food Recalls " + first.food_recall));
    }
}

TEST(ModifyingAFoodReport, WithoutACfpFormStoresOneOnlyIfItsPdfPrintsOne)
{
    for (const bool cfp_page : {false, true}) {
        SCOPED_TRACE(cfp_page);
        TestInstallation site;
        update_setup(site.db(), {{"fei_form", cfp_page}});
        const QString number = site.add_report(KindId::food, site.add_licensed()).rptnumber;
        site.user.expect_message("no outstanding violations");
        OpenReport open(site, {&food, number, true});
        print(open);
        close(site, open, Answer::yes);
        // Switching the page off must not leave a CFP row that no PDF shows, and switching it on
        // must not print a page whose content is missing from the tables. Both follow the same
        // setting, so both are checked against it.
        EXPECT_EQ(site.count("fei_report"), cfp_page ? 1 : 0);
        EXPECT_EQ(archived_text(site).contains("Food Recalls"), cfp_page);
    }
}

TEST(SavingAfterAPrint, WritesThePdfAnewFromWhatItStoresWhateverChangedSinceThen)
{
    struct Change {
        const char* what;
        std::function<void(TestInstallation&, OpenReport&)> make;
        // Text that must be in the PDF after the save. It is empty where the change takes
        // something away; the comparison of orders with the tables then does the checking.
        QString shown;
        bool asks_for_cfp_form = false; ///< An item that an order put out is the inspector's again.
    };
    // An order from an earlier inspection, reissued and dated before this one. Each round carries
    // it, so that one of the changes can clear it and its number then has to vanish from the PDF.
    const auto carried = [](TestInstallation& site) {
        Order order = site.order(KindId::food, "2-501.11");
        order.ord_code = OrderCode::reissued;
        order.inspdate = {2026, 1, 5};
        return order;
    };
    const std::vector<Change> changes = {
        {"an order added",
         [](TestInstallation& site, OpenReport& open) {
             open.report.current_orders.push_back(site.order(KindId::food, "2-101.11"));
         },
         "2-101.11"},
        {"an order changed",
         [](TestInstallation&, OpenReport& open) { open.report.current_orders.at(0).comment = "Held at 120 F."; },
         "Held at 120 F."},
        {"an order deleted",
         [](TestInstallation&, OpenReport& open) { open.report.current_orders.at(0).deleted = true; }, "", true},
        {"a carried order cleared",
         [](TestInstallation& site, OpenReport& open) {
             set_cleared(open.report.past_orders.at(0), true, site.today());
         },
         ""},
        {"a reading",
         [](TestInstallation&, OpenReport& open) {
             open.report.current_foodtemp.push_back({.product = "Walk-in cooler", .location = "Kitchen", .temp = "45"});
         },
         "Walk-in cooler"},
        {"the comment", [](TestInstallation&, OpenReport& open) { open.header().comment = "Second thoughts."; },
         "Second thoughts."},
        {"the details", [](TestInstallation&, OpenReport& open) { open.header().resp_perso = "Pat Doe"; }, "Pat Doe"},
        {"the CFP form",
         [](TestInstallation&, OpenReport& open) {
             // Needs a CFP record to be there already. The loop below switches fei_form on and
             // prints before it makes the change.
             open.report.fei_report->item(22).status = CfpStatus::not_applicable;
         },
         "22 N/A " + cfp_item_caption(22)},
    };
    // Each of the eight changes is made once to a new report and once to a stored one that was
    // opened again, which gives sixteen rounds, each with its own installation.
    for (const bool modifying : {false, true}) {
        for (const Change& change : changes) {
            SCOPED_TRACE(std::string(modifying ? "modified, " : "new, ") + change.what);
            DinerReport diner;
            TestInstallation& site = diner.site;
            update_setup(site.db(), {{"fei_form", true}});
            const std::unique_ptr<OpenReport> modified = modifying ? diner.reopened() : nullptr;
            OpenReport& open = modifying ? *modified : diner.open;
            open.report.past_orders = {carried(site)};
            print(open);
            // The change comes after the print and nothing is printed again before the save, so
            // the PDF in the archive is out of date when the save begins.
            change.make(site, open);
            if (change.asks_for_cfp_form)
                close(site, open, Answer::yes, [&] { return print(open), true; });
            else
                close(site, open, Answer::yes);

            const QString printed = archive_agreeing_with_the_tables(site);
            if (!change.shown.isEmpty()) {
                EXPECT_TRUE(printed.contains(' ' + change.shown + ' '));
            }
        }
    }
}

TEST(SavingAfterAPrint, TellsOfAPdfThatItCannotStoreAndKeepsTheEarlierOne)
{
    // The disk fails at the note that names the PDF, at the PDF, at the note of the commit and at the PDF's name.
    for (const int steps : {0, 2, 3, 5}) {
        SCOPED_TRACE(steps);
        DinerReport diner;
        TestInstallation& site = diner.site;
        const auto modified = diner.reopened();
        const QString path = site.setup().pdf_dir + archived(site).value(0);
        const QByteArray original = read_file(path);
        // Printed before the disk starts to fail, so that the steps counted below are those of the
        // save alone.
        print(*modified);
        modified->header().comment = "Second thoughts";

        site.failing_disk.fail_after(steps);
        site.user.expect_question("Do you want to save this report?", Answer::yes);
        site.user.expect_message("The report was saved, but its PDF was not stored. The archive still holds the "
                                 "earlier one.");
        // Counts as saved in each of the four rounds: the tables take the new comment even though
        // the PDF cannot be stored, and the message tells the user that the two now differ.
        EXPECT_EQ(modified->close([] { return false; }), OpenReport::Closing::saved);
        site.failing_disk.recover();
        EXPECT_EQ(site.count("foodinsp", "comment = 'Second thoughts'"), 1);
        EXPECT_EQ(archived(site), QStringList{"Aldermoor/Oak Falls/FKR14261001_0000001.pdf"});
        EXPECT_EQ(read_file(path), original);
        // The failure has been told, so no note may remain. Otherwise the next start would find
        // something to finish for a save that is already settled.
        EXPECT_FALSE(QFile::exists(site.folder() + "/unsaved_pdf.json"));
    }
}

TEST_F(Saving, DoesNotWriteThePdfOfAPrintThatShowsWhatItStores)
{
    print(open);
    close(site, open, Answer::yes);
    // The one notice comes from the print. A second one would mean that the save wrote the same
    // PDF again without need.
    EXPECT_EQ(site.user.notices.count("PDF Document Saved..."), 1);
    archive_agreeing_with_the_tables(site);
}

TEST_F(Saving, ASaveCutOffBeforeItsPdfIsNamedIsFinishedAtTheNextStart)
{
    SKIP_UNLESS_OFFERED(Offer::unwritable_folders);
    const auto pdf_named = [](const QString& to) { return to.endsWith(".pdf"); };
    // Files ending in .tmp are written in full before they get their final name, so one that is
    // still there marks a PDF whose naming was cut off.
    const auto leftovers = [&] {
        QStringList found;
        for (QDirIterator file(site.setup().pdf_dir, {"*.tmp"}, QDir::Files, QDirIterator::Subdirectories);
             file.hasNext();)
            found << file.next();
        return found;
    };
    const auto stored_orders = [&] { return site.count("food_det"); };

    // Cut off as the print names its PDF: nothing of that stays.
    ASSERT_TRUE(cut_off_before_naming(site.failing_disk, pdf_named, [&] { print(open); }));
    recover_unsaved_pdf(site);
    EXPECT_EQ(archived(site), QStringList());

    print(open);
    open.report.current_orders.push_back(site.order(KindId::food, "2-101.11"));
    ASSERT_TRUE(cut_off_before_naming(site.failing_disk, pdf_named, [&] { close(site, open, Answer::yes); }));
    // Two stored orders show that the tables were committed before the PDF got its name. The one
    // leftover is the new PDF, already written and waiting for that name.
    EXPECT_EQ(stored_orders(), 2);
    EXPECT_EQ(leftovers().size(), 1);
    {
        // The first attempt to finish fails because the city's folder refuses the file. It must
        // say so and keep both the temporary PDF and the note, since the second attempt, made
        // after the block, depends on them.
        UnwritableFolder city(site.setup().pdf_dir + "Aldermoor/Oak Falls");
        site.user.expect_message("Report KR14261001 was saved, but Korvane ended before its PDF was stored");
        recover_unsaved_pdf(site);
    }
    recover_unsaved_pdf(site);
    EXPECT_EQ(leftovers(), QStringList());
    archive_agreeing_with_the_tables(site);

    site.user.expect_message("no outstanding violations");
    OpenReport modified(site, {&food, "KR14261001", true});
    print(modified);
    modified.report.current_orders.at(1).deleted = true;
    modified.header().city = "ELM"; // and its PDF moves

    // Cut off before the commit, where the note says what is to be finished: nothing has changed.
    int notes = 0;
    // The counter goes up only when the note is the file being named, as the second half of the
    // condition is not evaluated otherwise. The first naming passes and the second is cut off,
    // before the tables are committed.
    const auto second_note = [&](const QString& to) { return to.endsWith("unsaved_pdf.json") && ++notes == 2; };
    // Item 21 lost its order, and the inspector marks it as the save asks.
    const auto complete_cfp_form = [&] { return print(modified), true; };
    ASSERT_TRUE(cut_off_before_naming(site.failing_disk, second_note,
                                      [&] { close(site, modified, Answer::yes, complete_cfp_form); }));
    recover_unsaved_pdf(site);
    // Still two orders, although the modification deleted one: the cut came before the commit. The
    // prepared PDF is therefore thrown away, and the archive goes on showing the stored report.
    EXPECT_EQ(stored_orders(), 2);
    EXPECT_EQ(leftovers(), QStringList());
    archive_agreeing_with_the_tables(site);

    // Cut off after it.
    ASSERT_TRUE(cut_off_before_naming(site.failing_disk, pdf_named,
                                      [&] { close(site, modified, Answer::yes, complete_cfp_form); }));
    // One order is left, so this time the commit went through before the cut. The recovery must
    // now go forward, and that includes moving the PDF from Oak Falls to Elm.
    EXPECT_EQ(stored_orders(), 1);
    recover_unsaved_pdf(site);
    EXPECT_EQ(leftovers(), QStringList());
    EXPECT_EQ(archived(site), QStringList{"Aldermoor/Elm/FKR14261001_0000001.pdf"});
    archive_agreeing_with_the_tables(site);
    EXPECT_FALSE(QFile::exists(site.folder() + "/unsaved_pdf.json"));
}

TEST(SavingAfterAPrint, CutOffBeforeItsFirstNoteIsNamedLeavesNothingBehindAfterTheNextStart)
{
    for (const bool modifying : {false, true}) {
        SCOPED_TRACE(modifying ? "modified" : "new");
        DinerReport diner;
        TestInstallation& site = diner.site;
        const std::unique_ptr<OpenReport> modified = modifying ? diner.reopened() : nullptr;
        OpenReport& open = modifying ? *modified : diner.open;
        print(open);
        open.header().comment = "Second thoughts";

        int notes = 0;
        // True when the save names its note for the first time. At that moment the temporary note
        // file exists but says nothing yet to the next start.
        const auto first_note = [&](const QString& to) { return to.endsWith("unsaved_pdf.json") && ++notes == 1; };
        ASSERT_TRUE(cut_off_before_naming(site.failing_disk, first_note, [&] { close(site, open, Answer::yes); }));
        // A new report that was cut off before its commit is lost, and the user is told. A
        // modified one still has its earlier version in the tables, so nothing is announced for
        // it.
        if (!modifying)
            site.user.expect_message("Report KR14261001 was printed, but");
        recover_unsaved_pdf(site);
        EXPECT_EQ(QDir(site.folder()).entryList({"*.tmp"}, QDir::Files | QDir::Hidden), QStringList());
    }
}

TEST_F(Saving, AModificationCutOffAnywhereLeavesAnArchiveThatTheNextStartPutsInStepWithTheTables)
{
    print(open);
    close(site, open, Answer::yes);
    site.user.expect_message("no outstanding violations");
    OpenReport modified(site, {&food, "KR14261001", true});
    print(modified);
    modified.report.current_orders.push_back(site.order(KindId::food, "2-101.11"));

    int interrupted = 0;
    // The cuts here fall at moments in time and not at chosen disk steps, so where each one lands
    // is not known beforehand. The check therefore asks for agreement between archive and tables,
    // whichever version they hold.
    cut_off_at_many_moments([&] { close(site, modified, Answer::yes); },
                            [&] {
                                // Counted before the recovery, which removes the note. A note that
                                // is there means that the cut fell within the save; without a
                                // single one the test would have shown nothing.
                                interrupted += QFile::exists(site.folder() + "/unsaved_pdf.json");
                                recover_unsaved_pdf(site);
                                EXPECT_EQ(archived(site), QStringList{"Aldermoor/Oak Falls/FKR14261001_0000001.pdf"});
                                archive_agreeing_with_the_tables(site);
                            });
    EXPECT_GT(interrupted, 0) << "no cut came amid the save";
}

TEST_F(Saving, TheUploadFolderHoldsEachReportOnceAsItStands)
{
    // PDFs of other reports, named alike: the same number of another kind, and a number that begins this one.
    const QStringList others = {"Aldermoor/Oak Falls/FKR1426100 _0000001.pdf",
                                "Aldermoor/Oak Falls/LKR14261001_0000001.pdf"};
    for (const QString& other : others) {
        make_folder(QFileInfo(site.setup().pdf_updir + other).path());
        write_file(site.disk(), site.setup().pdf_updir + other, "another report");
    }
    print(open);
    close(site, open, Answer::yes);
    export_pdf_files(site, 1);
    ASSERT_EQ(uploaded(site), sorted(others + QStringList{"Aldermoor/Oak Falls/FKR14261001_0000001.pdf"}));

    // Modified, and moved to another establishment: the office must not find the report under the diner any more.
    site.user.expect_message("no outstanding violations");
    OpenReport modified(site, {&food, "KR14261001", true});
    modified.select({site.add_licensed({.name = "Bakery", .city = "OAK FALLS"})});
    print(modified);
    close(site, modified, Answer::yes);
    // Checked before the next export: the save itself takes the old copy away, so the office
    // cannot fetch it in between. The files of the other reports have to be left alone, however
    // much their names resemble this one.
    EXPECT_EQ(uploaded(site), others);
    export_pdf_files(site, 1);
    const QString moved = "Aldermoor/Oak Falls/FKR14261001_0000002.pdf";
    EXPECT_EQ(uploaded(site), sorted(others + QStringList{moved}));
    EXPECT_EQ(read_file(site.setup().pdf_updir + moved), read_file(site.setup().pdf_dir + moved));

    // Modified again under the same name: the copy of the earlier PDF goes, and the next export copies the new one.
    site.user.expect_message("no outstanding violations");
    OpenReport again(site, {&food, "KR14261001", true});
    again.header().comment = "Second thoughts";
    print(again);
    close(site, again, Answer::yes);
    // The name is the same as before, so the file name alone would not tell the old copy from the
    // new one. Its removal by the save is what makes the next export count it as one to copy.
    EXPECT_EQ(uploaded(site), others);
    export_pdf_files(site, 1);
    EXPECT_EQ(uploaded(site), sorted(others + QStringList{moved}));
    EXPECT_EQ(read_file(site.setup().pdf_updir + moved), read_file(site.setup().pdf_dir + moved));

    site.user.expect_question("Are you sure you want to delete report number KR14261001", Answer::yes);
    ASSERT_TRUE(delete_report(site, food, site.db().value<qint64>("SELECT rowid FROM foodinsp")));
    EXPECT_EQ(uploaded(site), others);
    EXPECT_EQ(archived(site), QStringList());
    EXPECT_FALSE(notes_left(site));
    // Nothing is left to copy, since the deletion took the PDF out of the archive as well.
    export_pdf_files(site, 0);
}

TEST_F(Saving, NeverReachesThroughALinkThatLeadsOutOfTheUploadFolder)
{
    print(open);
    close(site, open, Answer::yes);
    const QString elsewhere = site.root.filePath("elsewhere"),
                  theirs = elsewhere + "/Oak Falls/FKR14261001_0000001.pdf";
    make_folder(QFileInfo(theirs).path());
    write_file(site.disk(), theirs, "not ours");
    // With Aldermoor as a link, the upload path Aldermoor/Oak Falls/FKR14261001_0000001.pdf leads
    // to the file in elsewhere/Oak Falls. That is exactly the name whose copy the move makes
    // outdated, so a removal that followed the link would delete it.
    QFile::link(elsewhere, site.setup().pdf_updir + "Aldermoor");

    site.user.expect_message("no outstanding violations");
    OpenReport modified(site, {&food, "KR14261001", true});
    modified.select({site.add_licensed({.name = "Bakery", .city = "OAK FALLS"})});
    print(modified);
    EXPECT_EQ(close(site, modified, Answer::yes), Closing::saved);
    site.user.expect_question("Are you sure you want to delete report number KR14261001", Answer::yes);
    EXPECT_TRUE(delete_report(site, food, site.db().value<qint64>("SELECT rowid FROM foodinsp")));
    EXPECT_EQ(read_file(theirs), "not ours");
}

TEST(SavingAModificationThatMoves, LeavesTheUploadFolderAndTheTablesAgreeingWhereverItIsCutOff)
{
    const QString old_pdf = "Aldermoor/Oak Falls/FKR14261001_0000001.pdf",
                  new_pdf = "Aldermoor/Elm/FKR14261001_0000002.pdf";
    // Without PDFs the report has none once it has moved, rather than one that speaks of where it no longer is.
    for (const bool do_pdf : {true, false}) {
        SCOPED_TRACE(do_pdf ? "PDFs kept" : "no PDFs");
        int cuts_after_the_commit = 0;
        // Each round cuts the save one disk step later, on a new installation, until a round gets
        // through uncut. That last round is checked like the others before the loop ends.
        for (int step = 0;; ++step) {
            SCOPED_TRACE(step);
            DinerReport diner;
            TestInstallation& site = diner.site;
            const auto modified = exported_and_reopened(diner);
            update_setup(site.db(), {{"do_pdf", do_pdf}});
            modified->select({site.add_licensed({.name = "Bakery", .city = "ELM"})});
            print(*modified);

            const bool cut = cut_off_at_step(site.failing_disk, step, [&] { close(site, *modified, Answer::yes); });
            // The tables decide what the rest must look like. Establishment 0000002 in foodinsp
            // means that the move was committed; anything else means that the old state holds.
            const bool saved = site.count("foodinsp", "licennum = '0000002'") == 1;
            ASSERT_EQ(site.count("foodinsp"), 1);
            if (!saved) { // what the office may take still is what the database holds
                EXPECT_EQ(uploaded(site), QStringList{old_pdf});
            }
            cuts_after_the_commit += cut && saved;

            recover_unsaved_pdf(site);
            // After a committed move the upload folder is empty, because the old copy has gone and
            // the new PDF has not been exported yet.
            EXPECT_EQ(uploaded(site), saved ? QStringList() : QStringList{old_pdf});
            const QStringList now = do_pdf ? QStringList{new_pdf} : QStringList();
            EXPECT_EQ(archived(site), saved ? now : QStringList{old_pdf});
            EXPECT_EQ(archive_entries(site).contains("Aldermoor/Elm"), saved && do_pdf); // no folder made for nothing
            EXPECT_FALSE(notes_left(site));
            EXPECT_EQ(QDir(site.setup().pdf_dir + "Aldermoor/Elm").entryList({"*.tmp"}, QDir::Files), QStringList());
            if (!cut)
                break;
        }
        // Makes sure that several cuts fell between the commit and the end of the save, which is
        // the stretch that the recovery has to finish.
        EXPECT_GT(cuts_after_the_commit, 2);
    }
}

TEST(SavingAModificationWithoutPdfs, KeepsThePdfOfAReportThatStaysWhereItIs)
{
    DinerReport diner;
    TestInstallation& site = diner.site;
    const auto modified = diner.reopened();
    export_pdf_files(site, 1);
    const QString pdf = "Aldermoor/Oak Falls/FKR14261001_0000001.pdf";
    const QByteArray printed = read_file(site.setup().pdf_dir + pdf);
    // Switched off after the export. The report stays with its establishment and in its city, so
    // the earlier PDF is kept in both folders although it lacks the new comment. The preceding
    // test shows that a move would have removed it.
    update_setup(site.db(), {{"do_pdf", false}});
    modified->header().comment = "Second thoughts";
    print(*modified);
    close(site, *modified, Answer::yes);
    EXPECT_EQ(archived(site), QStringList{pdf});
    EXPECT_EQ(read_file(site.setup().pdf_dir + pdf), printed);
    EXPECT_EQ(uploaded(site), QStringList{pdf});
}

TEST(AnUploadFolderThatIsAway, HasTheOutdatedCopiesRemovedOnceItIsBackAndBeforeTheExportCopiesAnything)
{
    const QString pdf = "Aldermoor/Oak Falls/FKR14261001_0000001.pdf",
                  moved = "Aldermoor/Oak Falls/FKR14261001_0000002.pdf";
    enum class Change { deletion, move, rewording };
    struct Case {
        Change change;
        bool left_empty;  ///< else the folder is not there at all
        bool start_first; ///< a start comes before the export
        int copied;
        QString stays; ///< what the upload folder holds at the end
    };
    for (const Case& c : {Case{Change::deletion, false, true, 0, {}}, Case{Change::deletion, true, false, 0, {}},
                          Case{Change::move, false, false, 1, moved}, Case{Change::move, true, true, 1, moved},
                          Case{Change::rewording, false, true, 1, pdf}, Case{Change::rewording, true, false, 1, pdf}}) {
        // Gives each of the six cases its own number: the tens tell the change and the units
        // whether an empty folder was left, so a move with an empty folder shows as 11.
        SCOPED_TRACE(int(c.change) * 10 + c.left_empty);
        DinerReport diner;
        TestInstallation& site = diner.site;
        const auto modified = exported_and_reopened(diner);

        if (c.change == Change::move)
            modified->select({site.add_licensed({.name = "Bakery", .city = "OAK FALLS"})});
        modified->header().comment = "Second thoughts";
        print(*modified);
        UploadFolderAway away(site, c.left_empty);
        // An empty folder holds no copy that the office could take meanwhile, and nothing need be said.
        change_unreached(site, c.change == Change::deletion ? nullptr : modified.get(), !c.left_empty);
        // The change itself is done, and the copy that could not be removed is remembered in a
        // file of the installation, which outlasts the program.
        EXPECT_TRUE(copies_waiting(site));
        away.back();

        // The removal may come from a start or from the export itself. Without a start the export
        // has to do it before copying; for a rewording it would otherwise meet the old copy under
        // the very name that the new PDF needs.
        if (c.start_first) {
            remove_waiting_copies(site);
            EXPECT_EQ(uploaded(site), QStringList());
        }
        export_pdf_files(site, c.copied);
        EXPECT_EQ(uploaded(site), c.stays.isEmpty() ? QStringList() : QStringList{c.stays});
        if (!c.stays.isEmpty()) {
            // Comparing the bytes matters for the rewording, where the old and the new copy share
            // a name.
            EXPECT_EQ(read_file(site.setup().pdf_updir + c.stays), read_file(site.setup().pdf_dir + c.stays));
        }
        EXPECT_FALSE(copies_waiting(site));
    }
}

TEST(AnUploadFolderThatRefusesTheRemoval, HasTheExportSayThatTheCopyStaysUntilItCanBeRemoved)
{
    SKIP_UNLESS_OFFERED(Offer::unwritable_folders);
    DinerReport diner;
    TestInstallation& site = diner.site;
    print(diner.open);
    close(site, diner.open, Answer::yes);
    export_pdf_files(site, 1);
    const QString pdf = "Aldermoor/Oak Falls/FKR14261001_0000001.pdf";
    {
        // Locks the city's folder inside the upload folder, so the copy can be seen but not
        // removed. That differs from a folder that is away, and it has messages of its own.
        UnwritableFolder locked(site.setup().pdf_updir + "Aldermoor/Oak Falls");
        site.user.expect_question("Are you sure you want to delete report number KR14261001", Answer::yes);
        site.user.expect_message("The outdated PDF " + QDir::toNativeSeparators(site.setup().pdf_updir + pdf) +
                                 " could not be removed");
        ASSERT_TRUE(delete_report(site, food, site.db().value<qint64>("SELECT rowid FROM foodinsp")));
        // The export tries the removal again and fails again, so it has to report the copy along
        // with its own count. It must not forget it either: once the block has ended, the next
        // export succeeds and says that one was removed.
        site.user.expect_message("0 PDF File(s) successfully uploaded.\n\n1 outdated PDF File(s) could not be "
                                 "removed, so the central office may still take them.");
        pdf_upload(site);
        EXPECT_EQ(uploaded(site), QStringList{pdf});
    }
    site.user.expect_message("0 PDF File(s) successfully uploaded.\n\n1 outdated PDF File(s) removed.");
    pdf_upload(site);
    EXPECT_EQ(uploaded(site), QStringList());
    EXPECT_FALSE(copies_waiting(site));
}

TEST(AChangeWhileTheUploadFolderIsAway, HasTheCopyRemovedOnceTheFolderIsBackWhereverItIsCutOff)
{
    const QString pdf = "Aldermoor/Oak Falls/FKR14261001_0000001.pdf";
    for (const bool deletion : {true, false}) {
        SCOPED_TRACE(deletion ? "deletion" : "move");
        int cuts_after_the_commit = 0;
        for (int step = 0;; ++step) {
            SCOPED_TRACE(step);
            DinerReport diner;
            TestInstallation& site = diner.site;
            const auto modified = exported_and_reopened(diner);
            if (!deletion)
                modified->select({site.add_licensed({.name = "Bakery", .city = "ELM"})});
            print(*modified);

            UploadFolderAway away(site, false);
            const bool cut = cut_off_at_step(site.failing_disk, step,
                                             [&] { change_unreached(site, deletion ? nullptr : modified.get()); });
            // Tells from the tables whether the change was committed. For a deletion no row may be
            // left in foodinsp; for a move the report's row must name establishment 0000002.
            const bool done = site.count("foodinsp", deletion ? "1" : "licennum = '0000002'") == (deletion ? 0 : 1);
            cuts_after_the_commit += cut && done;
            // With a note left the recovery repeats the removal, cannot reach the folder and says
            // so. Without one, either nothing was changed or the copy is already on the waiting
            // list, and the start stays silent.
            if (done && notes_left(site)) // the start finishes the change, and finds the folder still away
                site.user.expect_message("cannot be reached, so the outdated PDF");
            recover_unsaved_pdf(site);
            EXPECT_FALSE(notes_left(site));
            // A copy may wait only if its change was committed. Otherwise the return of the folder
            // would cost a stored report its valid copy.
            EXPECT_EQ(copies_waiting(site), done);

            away.back();
            remove_waiting_copies(site);
            EXPECT_EQ(uploaded(site), done ? QStringList() : QStringList{pdf});
            EXPECT_FALSE(copies_waiting(site));
            if (!cut)
                break;
        }
        EXPECT_GT(cuts_after_the_commit, 1);
    }
}

TEST_F(Saving, AReportWhoseCityTheDirectoryNoLongerHasReachesTheUploadFolderAsItStands)
{
    print(open);
    close(site, open, Answer::yes);
    export_pdf_files(site, 1);
    // The only licence of Oak Falls has its city retyped; its report keeps the one that it was written for.
    site.db().execute("UPDATE licenz SET city = 'ELM'");
    site.user.expect_message("no outstanding violations");
    OpenReport modified(site, {&food, "KR14261001", true});
    modified.header().comment = "Second thoughts";
    print(modified);
    close(site, modified, Answer::yes);

    export_pdf_files(site, 1);
    // Does not prescribe the folder in which the PDF ends up. What counts is that there is one
    // PDF, that the upload folder has it under the same path, and that no copy remains under
    // another.
    const QStringList pdfs = archived(site);
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_EQ(uploaded(site), pdfs);
    EXPECT_EQ(read_file(site.setup().pdf_updir + pdfs[0]), read_file(site.setup().pdf_dir + pdfs[0]));
}

TEST(DeletingAStoredReport, LeavesTheUploadFolderAndTheTablesAgreeingWhereverItIsCutOff)
{
    const QString pdf = "Aldermoor/Oak Falls/FKR14261001_0000001.pdf";
    for (int step = 0;; ++step) {
        SCOPED_TRACE(step);
        DinerReport diner;
        TestInstallation& site = diner.site;
        print(diner.open);
        close(site, diner.open, Answer::yes);
        export_pdf_files(site, 1);

        // The question is announced within the work that may be cut off, so it belongs to the same
        // round as the deletion that asks it.
        const bool cut = cut_off_at_step(site.failing_disk, step, [&] {
            site.user.expect_question("Are you sure you want to delete report number", Answer::yes);
            delete_report(site, food, site.db().value<qint64>("SELECT rowid FROM foodinsp"));
        });
        const bool deleted = site.count("foodinsp") == 0;
        // As long as the row is there, neither the archive nor the upload folder may have lost its
        // file, even before the recovery runs. The files must go after the commit, since a removed
        // PDF could not be brought back for a report that stays.
        if (!deleted) {
            EXPECT_EQ(uploaded(site), QStringList{pdf});
            EXPECT_EQ(archived(site), QStringList{pdf});
        }
        recover_unsaved_pdf(site);
        EXPECT_EQ(uploaded(site), deleted ? QStringList() : QStringList{pdf});
        EXPECT_EQ(archived(site), deleted ? QStringList() : QStringList{pdf});
        EXPECT_FALSE(notes_left(site));
        if (!cut)
            break;
    }
}

TEST(PrintingANewReportAgain, CutOffAnywhereLeavesNoFolderOfItsPdfAfterTheNextStart)
{
    for (int step = 0;; ++step) {
        SCOPED_TRACE(step);
        DinerReport diner;
        TestInstallation& site = diner.site;
        print(diner.open);
        diner.open.header().comment = "Second thoughts";
        const bool cut = cut_off_at_step(site.failing_disk, step, [&] { print(diner.open); });

        // Expected in each round, the uncut one included, because the report is never saved.
        // Whichever of the two prints the cut left behind, the recovery must find it and clear the
        // archive down to the folders.
        site.user.expect_message("Report KR14261001 was printed, but Korvane ended before it was saved.");
        recover_unsaved_pdf(site);
        EXPECT_EQ(archive_entries(site), QStringList());
        if (!cut)
            break;
    }
}

TEST(DiscardingAPrintedReport, CutOffAnywhereIsNotTakenForALostReport)
{
    int amid_the_removal = 0;
    for (int step = 0;; ++step) {
        SCOPED_TRACE(step);
        DinerReport diner;
        TestInstallation& site = diner.site;
        print(diner.open);
        const QString pdf = site.setup().pdf_dir + archived(site).value(0);
        // Gives an empty array if the note cannot be opened, so a note that is gone differs from
        // the one read after the print.
        const auto note = [&] {
            QFile file(site.folder() + "/unsaved_pdf.json");
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray printed = note();
        const bool cut = cut_off_at_step(site.failing_disk, step, [&] { close(site, diner.open, Answer::no); });

        // A cut before the answer has left any trace is one before the answer, and the report is lost to it.
        const bool as_before = QFile::exists(pdf) && note() == printed;
        // Counts the cuts that left the PDF in place but not the note as it was. They show that
        // the discard changes the note before it removes the PDF, which lets the next start know
        // that the report was given up.
        amid_the_removal += cut && QFile::exists(pdf) && !as_before;
        // Where the note already speaks of the discard, no message is announced: the recovery must
        // finish the removal silently and not tell the user of a lost report.
        if (as_before)
            site.user.expect_message("Report KR14261001 was printed, but Korvane ended before it was saved.");
        recover_unsaved_pdf(site);
        EXPECT_EQ(archive_entries(site), QStringList());
        EXPECT_FALSE(notes_left(site));
        if (!cut)
            break;
    }
    // Without such a cut, the difference between a discarded and a lost report would not have been
    // put to the test.
    EXPECT_GT(amid_the_removal, 0);
}

} // namespace korvane::test
