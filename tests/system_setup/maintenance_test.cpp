/*
 * Runs the maintenance jobs against the database of a test installation: the order repair, the
 * duplicate fix, validation, reindexing, exports and the catalogue load. Each test spoils or fills
 * the database first, runs a job directly or through its screen, and then reads the tables, files
 * or messages that result. The jobs report trouble by throwing a Failure, while the screens turn
 * it into a message to the scripted user. That user's answers are queued before the click or call
 * that asks for them, in the order of the prompts. Python and ssconvert read the exported
 * workbooks back, so the checks do not rest on the program's own reader.
 */
#include "damage.h"
#include "database/integrity.h"
#include "formats/dbf_writer.h"
#include "new_installation/sample.h"
#include "platform/paths.h"
#include "records/spreadsheet_export.h"
#include "records/text_lists.h"
#include "support/driving.h"
#include "support/folders.h"
#include "support/interruption.h"
#include "support/peers.h"
#include "support/test_installation.h"
#include "system_setup/maintenance/core/duplicate_order_fix.h"
#include "system_setup/maintenance/core/one_off.h"
#include "system_setup/maintenance/core/reindex.h"
#include "system_setup/maintenance/core/table_export.h"
#include "system_setup/maintenance/core/validation.h"
#include "system_setup/maintenance/ui/detail_memo_fix.h"
#include "system_setup/maintenance/ui/export_database.h"
#include "system_setup/maintenance/ui/validate_database.h"

namespace korvane::test {
namespace {

struct Maintenance : testing::Test {
    QString joined(const QString& sql) { return db.texts(sql).join(u'|'); }
    QString indexes() { return joined("SELECT sql FROM sqlite_schema WHERE type = 'index' ORDER BY name"); }

    // The defaults matter to the duplicate test: rows added without a comment or report number
    // differ only in what the caller passes, so they can become equal.
    void add_order(const Kind& kind, const QString& order_num, const QString& text, const QString& comment = {},
                   const QString& rptnumber = "R1")
    {
        db.insert(kind.order_table,
                  {{"rptnumber", rptnumber}, {"order_num", order_num}, {"ord_desc", text}, {"comment", comment}});
    }

    // Makes a job fail partway, to show that it undoes its earlier work. The trigger fires for
    // each updated row, so a job that updates no row of the table still succeeds.
    void forbid_updates(const QString& table)
    {
        // A temporary trigger belongs to this connection and stays out of the main schema. Its
        // name is fixed, so a test must drop it before it forbids updates to another table.
        db.execute("CREATE TEMP TRIGGER full BEFORE UPDATE ON " + table + " BEGIN SELECT raise(ABORT, 'full'); END");
    }

    // Gives back an empty text when the work succeeds, so a check for expected words then fails
    // instead of passing unnoticed. Exceptions other than Failure go through and end the test.
    static QString failure_of(const std::function<void()>& work)
    {
        try {
            work();
        } catch (const Failure& failure) {
            return failure.text();
        }
        return {};
    }

    TestInstallation site;
    // Must stay below `site`, since members are initialised in the order of declaration and this
    // reference comes from it.
    Database& db = site.db();
};

TEST_F(Maintenance, RepairTrimsTheCataloguesAndRebuildsTheTextsOfOrdersStillInThem)
{
    // The order number " X-10" of the catalogue and "X-10 " of the order match only once both are
    // trimmed. "X-1" has no catalogue row, but is the start of X-10, so its text would change if
    // part of a number were enough for a match.
    for (const Kind& kind : kinds()) {
        db.insert(kind.catalogue_table, {{"order_num", " X-10"}, {"desc", "  Keep  cold.\n "}, {"desc_search", " s "}});
        add_order(kind, "X-10 ", "garbled");
        add_order(kind, "X-1", "As served.");
    }
    DetailMemoFix screen(site);
    show(screen);
    // Queues the answer, and the error box if one is due, before the click, because the click runs
    // the whole repair.
    const auto repair = [&](Answer answer, bool fails = false) {
        site.user.expect_question("Are you SURE you want to repair", answer);
        if (fails)
            site.user.expect_message("Nothing was changed.");
        click(screen, "Repair Now");
    };

    repair(Answer::cancel);
    // The update that fails is in youth_det, yet food_det is the table checked: its text must
    // still be garbled, so a failure in one kind of order also leaves the others as they were.
    forbid_updates("youth_det");
    repair(Answer::ok, true);
    EXPECT_EQ(joined("SELECT ord_desc FROM food_det"), "garbled|As served.");
    EXPECT_FALSE(shows(screen, "Repair Completed"));

    db.execute("DROP TRIGGER full");
    repair(Answer::ok);
    EXPECT_TRUE(shows(screen, "Repair Completed: 100%"));
    for (const Kind& kind : kinds()) {
        // Trimming takes the blanks and the line break from the ends of the catalogue text but
        // keeps the two blanks inside: "  Keep  cold.\n " becomes "Keep  cold.".
        EXPECT_EQ(joined("SELECT ord_desc FROM " + kind.order_table), "Keep  cold.\n|As served.");
        EXPECT_EQ(site.count(kind.catalogue_table, "desc_search = 's'"), 1);
    }
}

TEST_F(Maintenance, DuplicateFixLeavesOneOfEachRowOfAReportThatExists)
{
    // Five orders a kind come down to three. "one" and "another" both take the catalogue's text
    // and so become duplicates, while "other comment" keeps its row distinct. GONE is not in the
    // catalogue and keeps its text. The orphan goes because no header has the report R, though R
    // is the start of R1.
    for (const Kind& kind : kinds()) {
        db.insert(kind.header_table, {{"rptnumber", "R1"}});
        db.insert(kind.catalogue_table, {{"order_num", "X-1"}, {"desc", " Catalogue "}});
        add_order(kind, "X-1", "one");
        add_order(kind, "X-1", "another");
        add_order(kind, "X-1", "one", "other comment");
        add_order(kind, "GONE", "As served.");
        add_order(kind, "X-1", "orphan", {}, "R");
    }
    // Moves one of the duplicates far from the other, so that the fix has to cope with a wide gap
    // between rowids.
    db.execute("UPDATE food_det SET rowid = 50000 WHERE ord_desc = 'another'");
    // Of these four rows one R1 may stay: the second repeats it, and neither R10 nor the empty
    // number has a header.
    for (const char* table : {"foodtemp", "food_san", "swpldata"}) {
        for (const char* rptnumber : {"R1", "R1", "R10", ""})
            db.insert(table, {{"rptnumber", rptnumber}});
    }
    // Differs from the other R1 row only by its picture, so both must stay. A comparison that left
    // pictures out would lose one.
    db.insert("swpldata", {{"rptnumber", "R1"}, {"photo_1", picture_bytes()}});
    // Only the selected A is left, once: the unselected rows of A and B go, and so does the row
    // without an establishment.
    db.execute("INSERT INTO selected_estab (estab, selected) VALUES ('A', 0), ('A', 1), ('A', 1), ('B', 0), ('', 1)");

    forbid_updates("youth_det");
    EXPECT_THROW(duplicate_order_fix(db), Failure);
    // All five rows are still there after the failure, the orphan and the duplicates included, so
    // nothing was removed on the way to youth_det.
    EXPECT_EQ(site.count("food_det"), 5);
    db.execute("DROP TRIGGER full");

    duplicate_order_fix(db);
    for (const Kind& kind : kinds()) {
        EXPECT_EQ(joined("SELECT ord_desc || comment FROM " + kind.order_table),
                  " Catalogue | Catalogue other comment|As served.");
    }
    EXPECT_EQ(joined("SELECT rptnumber FROM foodtemp UNION ALL SELECT rptnumber FROM food_san"), "R1|R1");
    EXPECT_EQ(db.all<QByteArray>("SELECT photo_1 FROM swpldata"), (std::vector{QByteArray(), picture_bytes()}));
    EXPECT_EQ(joined("SELECT estab || selected FROM selected_estab"), "A1");
}

TEST_F(Maintenance, ValidationSaysWhatIsWrong)
{
    ValidateDatabase screen(site);
    show(screen);
    // Takes the opened file off the list as it reads it, so that each call looks at the report of
    // its own click.
    const auto report = [&] {
        click(screen, "Validate Database Now");
        return QString(read_file(site.fake_desktop.opened.takeLast().toLocalFile()));
    };
    // The untouched database must pass first. Otherwise the findings below could come from the
    // installation and not from the damage.
    EXPECT_TRUE(report().contains("The database is valid."));

    // Each statement spoils something different, and one report must name all of it, so the check
    // may not stop at its first finding. Index names join table and field: licenz_city is reported
    // as the index city of the table licenz.
    for (const char* sql : {"DROP TABLE pool_alk", "ALTER TABLE licenz DROP COLUMN email", "DROP INDEX licenz_city",
                            "CREATE INDEX stray ON city (county)", "DROP VIEW selected_license"}) {
        db.execute(sql);
    }
    damage(db, "food_ord");
    const QString text = report();
    for (const char* finding : {"HAS PROBLEMS", "The file is damaged.", "The table pool_alk is missing.",
                                "licenz lacks these fields: email.", "The index city of the table licenz is missing.",
                                "The index stray does not belong", "The view selected_license is missing"})
        EXPECT_TRUE(text.contains(finding)) << finding << '\n' << text;
}

TEST_F(Maintenance, ReindexRestoresMissingStrayAndDamagedIndexes)
{
    // Added before the expected list is taken, so this extra index on address2 has to survive,
    // whereas the stray one on city, added after it, has to go.
    db.execute("CREATE INDEX own ON address2 (zip)");
    const QString described = indexes();
    db.execute("DROP INDEX licenz_city");
    db.execute("CREATE INDEX stray ON city (county)");
    reindex(db);
    EXPECT_EQ(indexes(), described);

    // The order numbers by rowid are kept for comparison, since rebuilding a damaged index must
    // neither lose nor reorder the rows it points to.
    const QString catalogue = joined("SELECT order_num FROM food_ord ORDER BY rowid");
    damage(db, "food_ord_order_num");
    // Proves that the damage took hold. Without it the empty findings after reindex would show
    // nothing.
    EXPECT_FALSE(integrity_findings(db.path()).isEmpty());
    reindex(db);
    EXPECT_EQ(integrity_findings(db.path()), QStringList());
    EXPECT_EQ(indexes(), described);
    EXPECT_EQ(joined("SELECT order_num FROM food_ord ORDER BY rowid"), catalogue);
}

TEST_F(Maintenance, ARebuildThatWasCutOffLeavesNothingBehindItsNextRun)
{
    // What rebuilds through a copy of the database leave when they are killed, in this version and the one before.
    for (const char* folder : {"reindex.tmp", "reindex.Xk3q9P"}) {
        make_folder(site.tables_folder() + '/' + folder);
        copy_file(site.disk(), db.path(), site.tables_folder() + '/' + folder + "/data1.db");
    }
    // Begins like the leftover folders but lacks the dot after "reindex", so it must stay. A
    // clean-up that matched "reindex*" would delete a user's folder.
    make_folder(site.tables_folder() + "/reindexed photos");
    damage(db, "food_ord_order_num");
    reindex(db);
    EXPECT_EQ(integrity_findings(db.path()), QStringList());
    EXPECT_EQ(QDir(site.tables_folder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"reindexed photos"});
}

// Calls export_tables and not the screen, so no prompts have to be queued for a run that is cut
// off.
TEST_F(Maintenance, AnExportThatWasCutOffLeavesNothingBehindItsNextRun)
{
    add_sample_records(db, 40, site.today());
    const QString folder = site.root.filePath("export");
    make_folder(folder);
    // A workbook waits for its cells in a file of their own, which is never committed.
    expect_next_run_clears_up(folder, [&] { export_tables(site, SpreadsheetFormat::xls, folder); });
}

TEST_F(Maintenance, AnExportToAFullDiskSaysSo)
{
    SKIP_UNLESS_OFFERED(Offer::small_disks);
    add_sample_records(db, 40, site.today());
    const QString folder = site.root.filePath("stick");
    make_folder(folder);
    const FullDisk full(folder);
    for (const SpreadsheetFormat format : {SpreadsheetFormat::xls, SpreadsheetFormat::wk1}) {
        const QString failure = failure_of([&] { export_tables(site, format, folder); });
        // The table whose file first fills the disk is left open, so only the end of the message
        // is compared, from "_DBF" on. With ".xls" it reads "_DBF.xls cannot be written: No space
        // left on device."
        EXPECT_TRUE(
            failure.endsWith(QString("_DBF%1 cannot be written: No space left on device.").arg(file_extension(format))))
            << failure.toStdString();
    }
}

TEST_F(Maintenance, ReindexAndDuplicateFixSayWhenTheDatabaseIsDamagedBeyondTheirWork)
{
    // The damage needs rows to spoil, so the test stops here if the table is empty.
    ASSERT_GT(site.count("rules"), 0);
    damage(db, "rules");
    // Pairs each job with the words that tell what it did manage. Both run on the same damaged
    // database, since rebuilding the indexes does not mend the table itself.
    const std::pair<std::function<void()>, QString> jobs[] = {{[&] { reindex(db); }, "The indexes were rebuilt, but"},
                                                              {[&] { duplicate_order_fix(db); }, "were removed, but"}};
    for (const auto& [job, done] : jobs) {
        const QString failure = failure_of(job);
        EXPECT_TRUE(failure.contains(done) && failure.contains("is damaged") &&
                    failure.contains("Restore it from a backup"))
            << failure.toStdString();
    }
}

TEST_F(Maintenance, ReindexInAFolderThatRefusesWritesSaysWhy)
{
    SKIP_UNLESS_OFFERED(Offer::unwritable_folders);
    const UnwritableFolder locked(site.tables_folder());
    const QString failure = failure_of([&] { reindex(db); });
    // The system's own reason has to end the message, after a colon, so that the user learns why
    // the folder could not be written.
    EXPECT_TRUE(failure.endsWith(": " + locked.refusal())) << failure;
}

TEST_F(Maintenance, ReindexNamesARepeatedPrimaryKeyAndLeavesTheIndexes)
{
    // This index has nothing to do with the repeated key. It must still be missing at the end,
    // which shows that reindex restores either all indexes or none.
    db.execute("DROP INDEX licenz_city");
    // Has to go before the insert, as an index that keeps estab unique would refuse the second
    // N000001.
    db.execute("DROP INDEX nonlicenz_estab");
    db.execute("INSERT INTO nonlicenz (estab) VALUES ('N000001'), ('N000001')");
    // Taken after both drops, so equal lists mean that the failed run created nothing.
    const QString before = indexes();
    const QString failure = failure_of([&] { reindex(db); });
    EXPECT_TRUE(failure.contains("nonlicenz has more than one row with the estab \"N000001\"")) << failure;
    EXPECT_EQ(indexes(), before);
}

TEST_F(Maintenance, NothingRunsBesideAnotherProgram)
{
    // A second open connection stands in for the other program. It has to live until the end of
    // the test, or the jobs would find the database free.
    const Database other(site.tables_folder());
    const std::function<void()> jobs[] = {[&] { reindex(db); }, [&] { duplicate_order_fix(db); },
                                          [&] { validate_database(site); }, [&] { clean_up_food(site); }};
    for (const auto& job : jobs)
        EXPECT_TRUE(failure_of(job).contains("in use by another program"));
    // The refusal must come before validation writes its report, or the folder would hold a report
    // of a check that did not run.
    EXPECT_FALSE(find_entry(site.folder(), "validate_data.txt"));
}

TEST_F(Maintenance, ExportWritesEveryTableButNoPictureOrPassword)
{
    site.add_licensed({.name = "Café Nord"});
    update_setup(db, {{"pass", "digest"}, {"logo", picture_bytes()}, {"letter_head", "Safe food"}});
    // The exports must land in this folder although its name has a dot, as a file name with an
    // extension does.
    const QDir folder(site.root.filePath("j.doe"));
    make_folder(folder.path());
    // Queues the prompts in the order in which the export raises them: the question, the folder,
    // then the message, if one is due.
    const auto run = [&](SpreadsheetFormat format, const QString& said = {}) {
        site.user.expect_question("Select your export file location.", Answer::ok);
        site.user.expect_folder(folder.path());
        if (!said.isEmpty())
            site.user.expect_message(said);
        export_database(site, format);
    };
    const auto csv = [&](const QString& name) {
        return run_peer("ssconvert", {"-T", "Gnumeric_stf:stf_csv", folder.filePath(name), "fd://1"});
    };

    run(SpreadsheetFormat::xls);
    run(SpreadsheetFormat::wk1, "in the field foodcode of the table rules is"); // the rules are longer than a cell
    EXPECT_EQ(folder.entryList({"*.wk1"}).size(), std::ssize(tables()));
    // The Excel export leaves out three tables that the Lotus export writes, the rules among them.
    EXPECT_EQ(folder.entryList({"*.xls"}).size(), std::ssize(tables()) - 3);
    EXPECT_FALSE(folder.exists("RULES_DBF.xls"));
    EXPECT_TRUE(csv("LICENZ_DBF.wk1").contains("Café Nord"));
    const QString setup = csv("SETUP_DBF.xls");
    EXPECT_TRUE(setup.startsWith("agcytype,agency,") && setup.contains("Safe food")) << setup;
    // The password is looked for by its value, the logo by its heading. The commas make the match
    // a whole column name.
    EXPECT_FALSE(setup.contains("digest") || setup.contains(",logo,")) << setup;

    // Only one message is queued, for the first file: the export has to stop there and not report
    // each table in turn.
    site.failing_disk.fail_after(0);
    site.user.expect_question("Select your export file location.", Answer::ok);
    site.user.expect_folder(folder.path());
    site.user.expect_message("ADDRESS2_DBF.xls cannot be written");
    export_database(site, SpreadsheetFormat::xls);
}

TEST_F(Maintenance, ExportNamesEachTextThatItsFilesHoldWithAQuestionMarkOrCutShort)
{
    // One character, but two units in a QString. It must become one question mark and not two, and
    // it counts once towards the length of a cell.
    const QString bowl = "\U0001F35C";
    site.add_licensed({.estab = "0100001", .name = "Phở " + bowl + " Bar"});
    const QString info = QString(254, 'x') + bowl; // 255 characters in either code page
    db.insert("estab_info", {{"estab", "0100001"}, {"info", info}});
    const QDir folder(site.root.filePath("export"));
    make_folder(folder.path());
    const QString list = site.root.filePath("spreadsheet_texts.txt");
    // Checks after each export that every queued prompt came, then gives back the list of changed
    // texts that the export wrote.
    const auto run = [&](SpreadsheetFormat format, const QStringList& said) {
        site.user.expect_question("Select your export file location.", Answer::ok);
        site.user.expect_folder(folder.path());
        for (const QString& text : said)
            site.user.expect_message(text);
        export_database(site, format);
        EXPECT_TRUE(site.user.all_seen());
        return QString::fromUtf8(read_file(list));
    };
    // Reads the first record: xlrd counts from 0, so row 0 has the headings and row 1 the record
    // that messages call row 2.
    const auto cell = [&](const QString& file, const QString& field) {
        return run_python(R"(
import xlrd, sys
sheet = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)
print(sheet.cell_value(1, sheet.row_values(0).index(sys.argv[2])), end=''))",
                          {folder.filePath(file), field});
    };

    // Code page 1252 has neither "ở" nor the bowl. The message runs the two together as the
    // characters lost and leaves out the rest of the name.
    const QString excel =
        run(SpreadsheetFormat::xls,
            {QString("The value \"Phở %1 Bar\" in the field name of the licensed establishment 0100001 "
                     "(Phở %1 Bar) holds \"ở%1\", which Excel files in code page 1252 (Western "
                     "European) cannot carry (LICENZ_DBF.xls, row 2).")
                 .arg(bowl)});
    EXPECT_EQ(cell("LICENZ_DBF.xls", "name"), "Ph? ? Bar");
    EXPECT_EQ(cell("ESTAB_INFO_DBF.xls", "info"), QString(254, 'x') + '?') << "not cut, since it fits";
    const QString info_line = "ESTAB_INFO_DBF.%1, row 2: the field info of the extra information of the establishment "
                              "0100001 holds \"" +
                              bowl + "\", which %2";
    EXPECT_TRUE(excel.contains(info_line.arg("xls", "Excel files in code page 1252 (Western European) cannot carry. "
                                                    "Its whole text:\r\n    " +
                                                        info + "\r\n")))
        << excel;

    // This time the box only points to the list, because the Lotus export has more to report than
    // the single name above.
    const QString lotus = run(SpreadsheetFormat::wk1, {"All are listed in " + QDir::toNativeSeparators(list)});
    EXPECT_TRUE(lotus.contains(info_line.arg("wk1", "Lotus files in code page 850 (Multilingual) cannot carry, and is "
                                                    "255 characters long, where a cell of Lotus files holds 238.")))
        << lotus;
    const QString info_sheet =
        run_peer("ssconvert", {"-T", "Gnumeric_stf:stf_csv", folder.filePath("ESTAB_INFO_DBF.wk1"), "fd://1"});
    // The cut text fills the cell exactly: 235 characters and three dots make the 238 that a Lotus
    // cell holds.
    EXPECT_TRUE(info_sheet.contains(QString(235, 'x') + "...")) << info_sheet;
}

// The inspector who exports a table and then a list must still find what the first export changed.
TEST_F(Maintenance, SpreadsheetExportsAddTheirListsAboveTheEarlierOnes)
{
    site.add_licensed({.estab = "0100001", .name = "Phở Bar"});
    const QDir folder(site.root.filePath("export"));
    make_folder(folder.path());
    const QString list = site.root.filePath(spreadsheet_list);
    site.user.expect_question("Select your export file location.", Answer::ok);
    site.user.expect_folder(folder.path());
    site.user.expect_message("LICENZ_DBF.xls, row 2");
    export_database(site, SpreadsheetFormat::xls);

    // Seven names, each with a character that the code page lacks: more than the five that the box
    // can show.
    std::vector<QVariantList> names;
    for (int row = 1; row <= 7; ++row)
        names.push_back({QString("Phở %1").arg(row)});
    ValueRows rows({{"Name"}}, names);
    site.user.expect_message("All are listed in " + QDir::toNativeSeparators(list) + ", above the lists of earlier");
    export_spreadsheet(site, folder.filePath("due.xls"), rows);
    const QByteArray bytes = read_file(list);
    // The literal is split after the byte order mark because a hexadecimal escape takes in every
    // hex digit that follows: "\xBFE" would be read as one number.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"
                                 "Export to Excel, "))
        << "the latest first, after the one mark";
    // Putting the new list on top must move the mark with it. One left before the older list would
    // stand in the middle of the text.
    EXPECT_EQ(bytes.count("\xEF\xBB\xBF"), 1);
    const QString both = QString::fromUtf8(bytes);
    EXPECT_GT(both.indexOf("\nExport Files, "), 0) << both;
    EXPECT_TRUE(both.contains("Its whole text:\r\n    Phở 7") && both.contains("Its whole text:\r\n    Phở Bar"));

    // Where the list cannot be written, the box's details hold every text: here its seventh, past the first five.
    QFile::remove(list);
    // A folder where the list should be makes writing fail. The file has to be removed first,
    // since both cannot have the same name.
    make_folder(list);
    // Row 8 of the sheet is row 7 of the list, as the headings take the first row.
    site.user.expect_message("due.xls, row 8: the field Name of row 7 of the list");
    export_spreadsheet(site, folder.filePath("due.xls"), rows);
}

TEST_F(Maintenance, OrdLoadsTheFoodCatalogueInOrderOrNotAtAll)
{
    // DBF field names hold at most ten characters, so the catalogue's desc_search is called
    // "desc_searc" here and has to be matched to the longer name on loading.
    DbfWriter food_ord1(site.disk(), site.tables_folder() + "/FOOD_ORD1.DBF",
                        {{"order_num", 'C', 16},
                         {"bookmark", 'L', 1},
                         {"book_desc", 'C', 35},
                         {"categ", 'C', 6},
                         {"critical", 'L', 1},
                         {"desc", 'M'},
                         {"desc_searc", 'M'},
                         {"rule_num", 'C', 16}},
                        DbfLevel::own);
    // Written as 2, then 1, so that the expected order, 1 before 2, can only come from sorting.
    for (const QString number : {"2", "1"})
        food_ord1.add({number, true, "b", "c", true, "text", "search" + number, "r"});
    food_ord1.commit();

    db.execute("DELETE FROM food_ord");
    ord(db);
    // In SQL, joining a text to NULL gives NULL, so this also shows that tier was filled with an
    // empty text.
    EXPECT_EQ(joined("SELECT desc_search || tier FROM food_ord ORDER BY rowid"), "search1|search2");
    // Leaves order 2 in place, so the second load meets a number that is already there. One row
    // afterwards means that order 1 was not left behind by the failed load.
    db.execute("DELETE FROM food_ord WHERE order_num = '1'");
    EXPECT_THROW(ord(db), Failure);
    EXPECT_EQ(site.count("food_ord"), 1);
}

TEST_F(Maintenance, CleanUpFoodGivesBackTheRoomOfDeletedRows)
{
    // By default SQLite keeps the pages of deleted rows in the file for later use, so deleting
    // alone does not make it smaller.
    db.execute("DELETE FROM food_ord");
    const qint64 size = QFileInfo(db.path()).size();
    // The clean-up shows these checkpoints one after another, and each needs its own entry in this
    // order.
    for (const char* checkpoint : {"11", "test1", "test2", "test2a", "test2c", "test3", "test4", "test5"})
        site.user.expect_message(checkpoint);
    clean_up_food(site);
    // A new QFileInfo is needed, since an existing one may give the size it has cached.
    EXPECT_LT(QFileInfo(db.path()).size(), size);
}

} // namespace
} // namespace korvane::test
