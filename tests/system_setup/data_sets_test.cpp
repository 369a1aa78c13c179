/*
 * Exports data sets from one installation into a folder and imports them into a second one, then
 * compares the rows of both databases. The .dbf files themselves are examined with peer_rows, and
 * foreign or faulty ones are made with peer_table. Some tests call write_data_set and
 * merge_data_set directly, others go through the questions and messages of the screens, whose
 * answers are scripted before the call. A further group cuts the work off or lets the disk fail,
 * and then runs finish_cut_copies and finish_cut_exchanges as the next start would.
 */
#include "exchange_tools.h"
#include "new_installation/sample.h"
#include "platform/paths.h"
#include "support/driving.h"
#include "support/folders.h"
#include "support/interruption.h"
#include "support/test_installation.h"
#include "system_setup/backup/core/cut_copies.h"
#include "system_setup/exchange/committed_lists.h"
#include "system_setup/exchange/cut_exchanges.h"
#include "system_setup/exchange/data_sets/core/import_export.h"
#include "system_setup/exchange/data_sets/core/set_writer.h"
#include "system_setup/exchange/wait_notice.h"
#include "system_setup/setup/ui/setup_screen.h"
#include "widgets/rows_view.h"

#include <QLineEdit>
#include <QTabWidget>

namespace korvane::test {
namespace {

// Exports come from site and imports go to other, with folder as the one thing they share.
struct DataSets : testing::Test {
    DataSets()
    {
        make_folder(folder);
        // A full set follows the marked counties, so they are all marked here and a test that
        // wants fewer changes the marks itself.
        site.db().execute("UPDATE fblcnty SET sel_exp = 1");
    }

    // Drops the result of write_data_set, including a refusal. A test that needs the refusal or
    // the altered texts calls write_data_set itself.
    void write(SetType type = SetType::full) { write_data_set(site, type, folder); }
    // Goes straight to the database, without the questions, folder choice and messages of
    // import_records.
    void merge(ImportScope scope = ImportScope::all) { merge_data_set(other.db(), folder, scope); }
    static QStringList records(TestInstallation& of) { return contents(of.db(), imported_tables(ImportScope::all)); }

    /// The site's records as an import gives them: no report has a way of delivery chosen or is under review, and no
    /// order is to be complied with before opening.
    QStringList as_imported()
    {
        // This changes the site's own records and not a copy, so a test that wants the original
        // values in the files has to export before it calls as_imported(). The condition "1"
        // matches every row.
        for (const Kind& kind : kinds()) {
            site.db().update(kind.header_table, {{"closure", 0}, {"review", false}}, "1");
            site.db().update(kind.order_table, {{"cbo", false}}, "1");
        }
        return records(site);
    }

    QWidget& open(const QString& tab)
    {
        // emplace destroys the screen of an earlier call, so references into that one must not be
        // used afterwards.
        show(screen.emplace(site));
        QObject::connect(&*screen, &Screen::finished, [this] { closed = true; });
        closed = false;
        click(*screen, "Import/Export");
        open_tab(*screen, tab);
        return *screen;
    }

    // The order matters: folder takes its path from site, and screen, which is built on site, is
    // destroyed before it.
    TestInstallation site, other;
    QString folder = site.root.filePath("the inspector's set");
    std::optional<SetupScreen> screen;
    bool closed = false;
};

TEST_F(DataSets, AnExportGivesTheSameRowsElsewhereHoweverOftenItIsImported)
{
    add_sample_records(site.db(), 30, site.today());
    QByteArray photo;
    // 70,000 bytes are more than a 16-bit length can count, and each of the 256 byte values occurs
    // at least 273 times.
    for (int byte = 0; byte < 70'000; ++byte)
        photo += char(byte % 256);
    // Blanks at the end and the byte 0x1a, which ends a .dbf file, would be lost if the picture
    // were trimmed or read as text.
    site.db().update("estab_info", {{"photo_2", photo + "  \x1a"}, {"print", true}}, "rowid = 1");
    site.db().update("swpldata", {{"photo_1", picture_bytes()}, {"lg_staff", true}}, "rowid = 1");
    // Puts empty values beside zeros in the same row, since an export that wrote both alike would
    // turn "not measured" into 0 or the reverse.
    site.db().update("swpldata",
                     {{"location", "Blank and zero"}, {"total", {}}, {"free", 0.0}, {"alk", {}}, {"flowrate", 0}},
                     "rowid = 2");
    // The blanks at both ends, the accent and the line break must all survive the way through the
    // file.
    site.db().execute("UPDATE foodinsp SET comment = ' Café' || char(10) || 'closed '");
    for (const Kind& kind : kinds()) {
        // Values that an import resets. The file still has to carry them, as the check of
        // youthinsp.dbf shows, and as_imported() gives what the other side should hold.
        site.db().update(kind.header_table, {{"closure", 3}, {"review", true}}, "1");
        site.db().update(kind.order_table, {{"cbo", true}}, "1");
    }
    // Two equal orders without a report header. Both must arrive, and the second import must not
    // make four of them.
    for (int twin = 0; twin < 2; ++twin)
        site.db().insert("lodg_det", Order{.rptnumber = "NO-HEADER", .e_num = "0010001", .order_num = "1"});

    write();
    EXPECT_EQ(file_names(folder, "*.dbf").size(), 22);
    EXPECT_EQ(peer_rows(folder + "/youthinsp.dbf", "closure review").first(), "3|True");
    // Taken after write(), because as_imported() resets the very values that the files were to
    // carry.
    const QStringList imported = as_imported();
    // The second round imports the same set over its own rows and must leave the records exactly
    // as they were.
    for (int round = 0; round < 2; ++round) {
        merge();
        EXPECT_TRUE(records(other) == imported) << round;
    }

    EXPECT_EQ(other.count("swpldata", "location = 'Blank and zero' AND total IS NULL AND free = 0 AND alk IS NULL"
                                      " AND flowrate = 0"),
              1);
    EXPECT_TRUE(peer_rows(folder + "/swpldata.dbf", "location total free alk flowrate")
                    .contains("Blank and zero|None|0.0|None|0"))
        << "a blank number is a blank field";
    // The marker of a full set says 2, that of a directories set 1.
    EXPECT_EQ(peer_rows(folder + "/file_check.dbf", "exp_type"), QStringList{"2"});
    // A .dbf field name holds ten characters, so the column facility_id, which has eleven, is
    // called facility_i in the file.
    EXPECT_EQ(peer_rows(folder + "/subfacility.dbf", "estab desc facility_i master_id"),
              lines(site.db(), "SELECT estab, desc, facility_id, master_id FROM subfacility"));
    EXPECT_EQ(peer_rows(folder + "/youth_det.dbf", "rptnumber inspdate ord_desc").first(),
              lines(site.db(), "SELECT rptnumber, inspdate, ord_desc FROM youth_det").first());
}

TEST_F(DataSets, AnImportIsAllOrNothingWhereverItIsCutOff)
{
    add_sample_records(site.db(), 5, site.today());
    write();
    // Watches the receiving database, which may hold either nothing of the set or the whole of it
    // after a cut.
    expect_all_or_nothing(other.db(), [&] { merge(); });
    EXPECT_TRUE(records(other) == as_imported());
}

TEST_F(DataSets, AnExportThatWasCutOffLeavesNothingBehindItsNextRun)
{
    add_sample_records(site.db(), 60, site.today());
    expect_next_run_clears_up(folder, [&] { write(); });

    // The leftover carries the name of a table of the set and goes, while notes.tmp and notes.old
    // have names that no set uses and stay.
    write_file(site.disk(), folder + "/licenz.dbf.1a2b.tmp", "left by an earlier version");
    write_file(site.disk(), folder + "/notes.tmp", "somebody else's");
    // The earlier pair that a cut kept while it gave a full set's table and memo file their names.
    for (const char* name : {"FoodInsp.dbf.old", "foodinsp.fpt.old", "notes.old"})
        write_file(site.disk(), folder + '/' + name, "kept");
    // A directories set does not write foodinsp, yet its kept pair must go as well, and in spite
    // of the capitals in FoodInsp.dbf.old. The clearing therefore goes by the names of a full set
    // without regard to case.
    write(SetType::directories);
    EXPECT_EQ(file_names(folder, "*.tmp"), QStringList{"notes.tmp"});
    EXPECT_EQ(file_names(folder, "*.old"), QStringList{"notes.old"});
}

TEST_F(DataSets, AFullSetFollowsTheMarkedCountiesAndKeepsEachReportWhole)
{
    const Establishment stand = site.add_non_licensed(), here = site.add_licensed(), moved = site.add_licensed(),
                        away = site.add_licensed({.cnty_code = "02"});
    for (const Establishment& e : {stand, here, moved, away}) {
        const QString number = site.add_report(KindId::food, e, {}, {{.order_num = "1"}}).rptnumber;
        // No county is given for these two rows, which are expected to go wherever their report
        // goes.
        site.db().insert("foodtemp", Reading{.rptnumber = number, .e_num = e.estab});
        site.db().insert("fei_report", CfpRecord{.rptnumber = number, .estab = e.estab});
    }
    // Only the licence moves to county 02, after the report was made. Its row in l_type and its
    // report are still exported with county 01, although the licence itself no longer is.
    site.db().update("licenz", {{"cnty_code", "02"}}, "estab = ?", {moved.estab});
    // The comparison yields 1 for county 01 and 0 for the others, so one statement sets and clears
    // the marks.
    site.db().execute("UPDATE fblcnty SET sel_exp = cnty_code = '01'");
    write();

    const QStringList with_reports = {here.estab, stand.estab, moved.estab};
    EXPECT_EQ(peer_rows(folder + "/licenz.dbf", "estab"), QStringList{here.estab});
    EXPECT_EQ(peer_rows(folder + "/local_cat.dbf", "estab"), QStringList({here.estab, stand.estab}));
    // Three establishments here against one in licenz.dbf: the category of the one that moved
    // still belongs to county 01, and the stand has a category without a licence.
    EXPECT_EQ(peer_rows(folder + "/l_type.dbf", "estab"), QStringList({here.estab, moved.estab, stand.estab}));
    EXPECT_EQ(peer_rows(folder + "/foodinsp.dbf", "licennum"), QStringList({stand.estab, here.estab, moved.estab}));
    EXPECT_EQ(peer_rows(folder + "/food_det.dbf", "e_num"), with_reports);
    EXPECT_EQ(peer_rows(folder + "/foodtemp.dbf", "e_num"), with_reports);
    EXPECT_EQ(peer_rows(folder + "/fei_report.dbf", "estab"), with_reports);
}

TEST_F(DataSets, AnImportUpdatesEstablishmentsButNoReportThatIsHeld)
{
    for (TestInstallation* place : {&site, &other}) {
        // Both places get the same records under the same numbers, and each text says whose it is.
        // After the import the texts show which side won in each table.
        const QString mark = place == &site ? "theirs" : "ours";
        const Establishment e = place->add_licensed({.name = mark});
        place->db().update("licenz", {{"report_num", mark}}, "1");
        place->db().insert("estab_info", EstabInfo{.estab = e.estab, .info = mark});
        place->db().insert("l_type", LicenceCategory{.estab = e.estab, .category = mark, .cnty_code = "01"});
        place->db().insert("subfacility", {{"estab", e.estab}, {"facility_id", 1}, {"master_id", 1}, {"desc", mark}});
        place->add_report(KindId::food, e, {.comment = mark}, {{.comment = mark}});
    }
    // Set on the receiving side alone, to see that the import does not blank it.
    other.db().update("licenz", {{"cfm_date", QDate(2027, 1, 2)}}, "1");
    // Has the facility_id of the row above but another master_id, so it must be added as a row of
    // its own and not replace the first.
    site.db().insert("subfacility", {{"estab", "0000001"}, {"facility_id", 1}, {"master_id", 4}, {"desc", "pool"}});
    site.db().insert("fei_report", CfpRecord{.rptnumber = "KR14261001", .estab = "0000001"});
    write();
    merge();

    Database& db = other.db();
    // The name is taken from the set, while the last report number, the date and the row in
    // estab_info stay as the receiving side had them.
    EXPECT_EQ(lines(db, "SELECT name, report_num, cfm_date, info FROM licenz, estab_info"),
              QStringList{"theirs|ours|2027-01-02|ours"});
    // Categories are joined: FBSE, which both sides hold, appears once, and the two that differ
    // are both kept.
    EXPECT_EQ(db.texts("SELECT category FROM l_type ORDER BY rowid"), QStringList({"FBSE", "ours", "theirs"}));
    EXPECT_EQ(db.texts("SELECT desc FROM subfacility"), QStringList({"theirs", "pool"}));
    // Header and orders of a report that is already held stay together as they were, so a report
    // is never mixed from two sides.
    EXPECT_EQ(lines(db, "SELECT h.comment, o.comment FROM foodinsp h, food_det o"), QStringList{"ours|ours"});
    // This form has the number of a report that is held, but the receiving side had no such form,
    // so it still comes in.
    EXPECT_EQ(other.count("fei_report"), 1);
}

TEST_F(DataSets, ThePartialImportsKeepToTheirTables)
{
    site.add_report(KindId::pool, site.add_licensed({.estab = "0000009"}));
    site.db().execute("UPDATE licenz SET changed = 1, report_num = 'theirs'");
    other.add_licensed();
    other.db().execute("UPDATE licenz SET changed = 1");
    write();
    // An import of inspections has no use for the licences, so it must work without their file.
    QFile::remove(folder + "/licenz.dbf");
    merge(ImportScope::inspections);
    EXPECT_EQ(other.count("swplinsp"), 1);
    // The one category is the receiving side's own. That of establishment 0000009 lies in the set
    // but belongs to the directories.
    EXPECT_EQ(other.count("l_type"), 1);

    other.db().execute("DELETE FROM swplinsp");
    // With no county marked, 0000009 still arrives below, so a directories set does not depend on
    // the marks.
    site.db().execute("UPDATE fblcnty SET sel_exp = 0");
    write(SetType::directories);
    merge(ImportScope::directories);
    // The import clears the mark `changed` even on 0000001, which the set does not hold, and
    // leaves out the report number "theirs".
    EXPECT_EQ(lines(other.db(), "SELECT estab, changed, report_num FROM licenz"),
              QStringList({"0000001|false|", "0000009|false|"}));
    EXPECT_EQ(other.count("swplinsp"), 0);
}

TEST_F(DataSets, AForeignFileIsReadByFieldNameAndAFaultyOneChangesNothing)
{
    site.add_report(KindId::food, site.add_licensed());
    site.db().insert("fei_report", CfpRecord{.estab = "0000001", .insp_date = {2026, 1, 2}});
    write();
    // Expects the import to throw a Failure whose text names the faulty file, and the receiving
    // tables to be as empty as before.
    const auto expect_refusal = [&](const QString& file) {
        try {
            merge();
            ADD_FAILURE() << file;
        } catch (const Failure& failure) {
            EXPECT_TRUE(failure.text().contains(file)) << failure.text();
        }
        EXPECT_EQ(records(other), QStringList()) << file;
    };

    const QByteArray forms = read_file(folder + "/fei_report.dbf");
    // The replacement is as long as the date, so the fields behind it keep their places and the
    // date is the one thing wrong. It is made in a copy, because the sound bytes are put back
    // afterwards.
    write_file(site.disk(), folder + "/fei_report.dbf", QByteArray(forms).replace("20260102", "2026XX02"));
    expect_refusal("fei_report.dbf");
    write_file(site.disk(), folder + "/fei_report.dbf", forms);
    // This table lacks the field facility_i, which must be refused even though it has no rows.
    peer_table(folder + "/subfacility.dbf", "estab C(7); desc C(100); master_id N(1,0)", "[]");
    expect_refusal("subfacility.dbf");

    // The order and widths of the fields differ and `colour` is unknown, so reading by position
    // would go wrong. The text of 100 letters just fills the field, whose limit counts characters:
    // in UTF-8 the same text takes 200 bytes.
    peer_table(folder + "/subfacility.dbf", "master_id N(4,0); colour C(5); desc C(200); facility_i N(4,0); estab C(9)",
               "[dict(estab='0000001', desc='é' * 100, master_id=4, facility_i=2)]");
    merge();
    EXPECT_EQ(lines(other.db(), "SELECT estab, master_id, facility_id, desc FROM subfacility"),
              QStringList{"0000001|4|2|" + QString(100, u'é')});
}

TEST_F(DataSets, ATextTooLongForItsFieldRefusesTheSetAndOneFromAnotherCodePageIsNamed)
{
    site.add_report(KindId::pool, site.add_licensed());
    write();
    const auto import = [&](const QString& desc, const QString& code_page, const QString& message) {
        // Row 1 is sound in both calls and row 2 holds the text under test, which is why the
        // messages speak of row 2.
        peer_table(folder + "/subfacility.dbf", "estab C(7); master_id N(1,0); facility_i N(1,0); desc C(200)",
                   QString("[dict(estab='0000001', master_id=4, facility_i=1, desc='Spa'), "
                           "dict(estab='0000001', master_id=4, facility_i=2, desc='%1')]")
                       .arg(desc),
                   code_page);
        other.user.expect_question("Are you sure you want to import", Answer::yes);
        other.user.expect_folder(folder);
        other.user.expect_message(message);
        import_records(other, ImportScope::all);
    };

    import(QString(101, u'x'), "cp1252",
           QString("These texts of the data set are longer than their fields:\n\nThe value \"%1...\" in the field desc "
                   "of the sub-facility \"%2\" of the establishment 0000001 is 101 characters long, where the field "
                   "holds 100 (subfacility.dbf, row 2).\n\nNothing was imported")
               .arg(QString(57, u'x'), QString(100, u'x')));
    // The sound row "Spa" and the pool inspection stayed out as well, so the refusal covers the
    // whole set.
    EXPECT_EQ(records(other), QStringList());

    const QString list = other.root.filePath("imported_texts.txt");
    import("Πισίνα", "cp1253",
           "The value \"Πισίνα\" in the field desc of the sub-facility \"Πισίνα\" of the establishment 0000001 holds "
           "\"Πισίνα\", which files in code page 1252 (Western European) cannot carry (subfacility.dbf, row 2).\n\nAll "
           "are listed in " +
               list +
               ". They go to the central office and into data sets with \"?\" for each such character, since "
               "those files cannot carry it. Where \"?\" will not do, retype these texts on the screens that edit "
               "their records with plain letters");
    EXPECT_EQ(other.db().texts("SELECT desc FROM subfacility"), QStringList({"Spa", "Πισίνα"}));
    EXPECT_EQ(other.count("swplinsp"), 1);
    // The list is written as UTF-8 with Windows line ends, so it can show the letters that code
    // page 1252 lacks.
    EXPECT_TRUE(QString::fromUtf8(read_file(list)).contains("Its whole text:\r\n    Πισίνα\r\n"));
}

TEST_F(DataSets, TheListOfForeignTextsIsNeverLostWithoutSayingWhereTheyAre)
{
    site.add_licensed();
    write(SetType::directories);
    peer_table(folder + "/subfacility.dbf", "estab C(7); master_id N(1,0); facility_i N(1,0); desc C(100)",
               "[dict(estab='0000001', master_id=4, facility_i=1, desc='Πισίνα')]", "cp1253");
    const QString list = other.root.filePath("imported_texts.txt");
    const auto import = [&](const QString& message) {
        other.user.expect_question("Are you sure you want to import", Answer::yes);
        other.user.expect_folder({folder});
        // An empty message means that none may come, as in the run that is cut off before it can
        // tell anything.
        if (!message.isEmpty())
            other.user.expect_message(message);
        import_records(other, ImportScope::directories);
    };

    // Not even the first write succeeds, so there is no list to point to and the message sends the
    // user to the data set itself.
    other.failing_disk.fail_after(0);
    import(" cannot be written: No space left on device. The data set in " + folder + " holds them as they stand.");
    EXPECT_FALSE(QFile::exists(list));
    other.failing_disk.recover();
    // A folder in the list's place blocks the renaming but not the writing. The contents then lie
    // in a pending file whose name begins with the list's name and a dot, which is where the
    // expected text ends.
    ASSERT_TRUE(QDir().mkdir(list));
    // Written, but refused its name: the message says where it lies, and so the start that names it says nothing.
    import("The file " + list + " cannot be written: Is a directory. All are listed in " + list + '.');
    // With the name free again, the next start gives it to the pending file.
    ASSERT_TRUE(QDir().rmdir(list));
    finish_cut_exchanges(other);
    EXPECT_TRUE(QString::fromUtf8(read_file(list)).contains("Its whole text:\r\n    Πισίνα\r\n"));

    // Cut off after the commit: the next start names the list.
    other.db().execute("DELETE FROM subfacility");
    // Stops the run just before the pending file becomes the list. The rows are committed by then,
    // but the user has been told nothing.
    ASSERT_TRUE(cut_off_before_naming(
        other.failing_disk, [&](const QString& to) { return to == list; }, [&] { import({}); }));
    EXPECT_EQ(other.db().texts("SELECT desc FROM subfacility"), QStringList{"Πισίνα"});
    other.user.expect_message("Korvane ended before it could tell you of these texts, although its work was done:\n\n"
                              "Texts of the data set imported on 06/15/2026 from another code page");
    finish_cut_exchanges(other);
    EXPECT_TRUE(QString::fromUtf8(read_file(list)).contains("Its whole text:\r\n    Πισίνα\r\n"));
}

TEST_F(DataSets, AFailedExportLeavesTheEarlierSetOrNoMarker)
{
    site.add_licensed();
    write(SetType::directories);
    // The number of files gives the number of flushes, from which the two points of failure below
    // are worked out.
    const QStringList files = file_names(folder);
    const QByteArray earlier = read_file(folder + "/licenz.dbf");
    // A second licence makes the new licenz.dbf differ from the earlier one, so equal bytes later
    // prove that it was not replaced.
    site.add_licensed();

    // Each file is flushed, and only then is each renamed.
    site.failing_disk.fail_after(int(files.size()) - 1);
    EXPECT_THROW(write(SetType::directories), Failure);
    EXPECT_EQ(file_names(folder), files);
    EXPECT_EQ(read_file(folder + "/licenz.dbf"), earlier);

    // Every file is flushed and three more steps are done, so the failure falls among the
    // renamings. The folder may then mix old and new files, and the missing marker keeps it from
    // being imported.
    site.failing_disk.fail_after(int(files.size()) + 3);
    site.user.expect_question("export all License", Answer::yes);
    site.user.expect_folder(folder);
    site.user.expect_message("holds no set that can be imported");
    export_directories(site);
    EXPECT_FALSE(QFile::exists(folder + "/file_check.dbf"));
}

/// The start as it meets the messages of what a cut left: it notes them, rather than expect them.
struct StartListener : ScriptedPrompts {
    void message(const QString& text, const QString&, Severity) override { messages << text; }
    QStringList messages;
};

// Wherever the export is cut off, the folder holds either no set that can be imported or one whose texts with "?" the
// user is told of, then or at the next start; and the next export and start clear what the cut left.
TEST_F(DataSets, AnExportCutOffAnywhereLeavesNoSetWhoseAlteredTextsGoUntold)
{
    // Each export names the bar anew, which tells whose set the folder holds.
    const auto name = [](int run) { return QString("ŁÓDŹ PIEROGI BAR %1").arg(run); };
    site.add_licensed({.name = name(0)});
    site.add_licensed();
    const QString list = site.root.filePath("exported_texts.txt");
    // Gives the name of the first licence if the folder holds a directories set that can be
    // imported, and nothing if the marker is absent or of another kind.
    const auto set_of = [&]() -> std::optional<QString> {
        if (!QFile::exists(folder + "/file_check.dbf") ||
            peer_rows(folder + "/file_check.dbf", "exp_type") != QStringList{"1"})
            return std::nullopt;
        return peer_rows(folder + "/licenz.dbf", "name").first();
    };
    // Announces the question, the folder and the message on every run, since each export uses them
    // up.
    const auto export_all = [&] {
        site.user.expect_question("export all License", Answer::yes);
        site.user.expect_folder(folder);
        site.user.expect_message("Each such character was exported as \"?\"");
        export_directories(site);
    };
    // Gives the folder a whole set under name(0), so that the first cut already has an earlier set
    // to spoil. The bar is then renamed for the export to be cut.
    export_all();
    site.db().update("licenz", {{"name", name(1)}}, "rowid = 1");

    int cuts = 0;
    int made_at_start = 0;
    cut_off_at_each_step(site.failing_disk, export_all, [&](int steps) {
        ++cuts;
        // At a cut after `steps` steps the folder's earlier set bears name(steps) and the cut
        // export name(steps + 1). For 0 steps these are "?ÓD? PIEROGI BAR 0" and "?ÓD? PIEROGI BAR
        // 1"; the Ó stays, since code page 1252 has it.
        const QString earlier = QString(name(steps)).replace("Ł", "?").replace("Ź", "?");
        const QString cut = QString(name(steps + 1)).replace("Ł", "?").replace("Ź", "?");
        // The line end belongs to the search, as otherwise "BAR 1" would also be found in a list
        // that names "BAR 12".
        const auto lists = [&] { return QString::fromUtf8(read_file(list)).contains(name(steps + 1) + "\r\n"); };
        const auto before_start = set_of();
        // The export tells of the list as soon as it has its name, with no write between.
        const bool told_then = lists();
        // Removed so that lists() is true after the start only if the start itself put the list
        // there.
        QFile::remove(list);
        StartListener user;
        {
            Installation restarted(site.folder(), {site.fixed_clock, site.fake_desktop, site.failing_disk, user});
            // Runs before finish_cut_exchanges because it can still give the set its marker, and
            // the second call tells of the texts.
            finish_cut_copies(restarted);
            finish_cut_exchanges(restarted);
        }
        const auto after_start = set_of();
        const bool told_at_start =
            user.messages.size() == 1 && user.messages[0].contains("exported on 06/15/2026") && lists();
        const std::string at =
            "cut after " + std::to_string(steps) + " steps: " + user.messages.join('\n').toStdString();
        // The heart of the test: the user was told of the altered texts exactly when the folder
        // holds the set that contains them.
        EXPECT_EQ(after_start == cut, told_then || told_at_start) << at;
        // Someone who was told before the cut must not hear of it again at the start.
        EXPECT_FALSE(told_then && !user.messages.isEmpty()) << at;
        // The folder may hold the new set, the earlier one or none that can be imported, but no
        // mixture that passes for a set.
        EXPECT_TRUE(after_start == cut || after_start == earlier || !after_start) << at;
        // The start may complete a set that had no marker, but must not exchange one that could
        // already be imported.
        EXPECT_TRUE(!before_start || after_start == before_start) << at;
        made_at_start += !before_start && after_start;
        // The pattern asks for at least one more character after the name, so it finds pending
        // files and not the list itself.
        EXPECT_EQ(file_names(site.folder(), "exported_texts.txt?*"), QStringList()) << at;

        // Completes the export that was cut. This clears its remains and makes its set the earlier
        // one for the next cut.
        export_all();
        EXPECT_EQ(file_names(folder, "*.tmp") + file_names(folder, "*.old"), QStringList()) << at;
        EXPECT_EQ(set_of(), cut);
        // The next cut comes at steps + 1, which expects the earlier set under name(steps + 1) and
        // the new one under name(steps + 2).
        site.db().update("licenz", {{"name", name(steps + 2)}}, "rowid = 1");
    });
    EXPECT_GT(cuts, 20);
    EXPECT_GT(made_at_start, 0) << "no cut came between the commit of the list and the marker";
}

// A set whose marker waits for a start that finds its folder keeps the token of its export, whatever later work
// leaves its own meanwhile.
TEST_F(DataSets, ASetWhoseMarkerWaitsForItsFolderGetsItAfterLaterWork)
{
    site.add_licensed({.name = "ŁÓDŹ PIEROGI BAR"});
    // Everything but the marker has its name, so the set is complete but cannot be imported yet.
    ASSERT_TRUE(cut_off_before_naming(
        site.failing_disk, [](const QString& to) { return to.endsWith("file_check.dbf", Qt::CaseInsensitive); },
        [&] {
            site.user.expect_question("export all License", Answer::yes);
            site.user.expect_folder(folder);
            site.user.expect_message("Each such character was exported as \"?\"");
            export_directories(site);
        }));
    ASSERT_FALSE(QFile::exists(folder + "/file_check.dbf"));

    const QString away = folder + ".away";
    // As if the stick had been taken out: the start finds no folder in which to make the marker.
    ASSERT_TRUE(QDir().rename(folder, away));
    finish_cut_copies(site); // which cannot make the marker
    finish_cut_exchanges(site);
    {
        // Other work goes through stage, mark and finish meanwhile, with the mark set inside a
        // transaction. It must not replace the token by which the waiting marker is known to
        // belong to a committed export.
        CommittedLists later(site);
        ASSERT_EQ(later.stage(site.root.filePath("imported_texts.txt"), "Texts"), std::nullopt);
        site.db().transaction([&] { later.mark(site.db()); });
        ASSERT_EQ(later.finish(), std::nullopt);
    }
    ASSERT_TRUE(QDir().rename(away, folder));
    // The folder is back, so this start can make the marker that the earlier one could not.
    finish_cut_copies(site);
    finish_cut_exchanges(site);
    EXPECT_EQ(peer_rows(folder + "/file_check.dbf", "exp_type"), QStringList{"1"});
}

// Entry leaves such characters out, so they came with an office's file or another set, and are sent as the files can
// carry them. A text too long for its field, which only outside data can hold, is still refused rather than cut.
TEST_F(DataSets, AnExportSendsCharactersThatItsFilesLackAsTheyCanNamesEachAndRefusesOnlyLongTexts)
{
    const QString name = "ŁÓDŹ PIEROGI BAR";
    const Establishment bar = site.add_licensed({.name = name});
    // A second field of the same record with the same text, to see that each field is named
    // separately.
    site.db().execute("UPDATE licenz SET o_corp = name");
    site.add_report(KindId::food, bar, {}, {{.order_num = "1", .comment = "東京"}});
    site.db().execute("UPDATE foodinsp SET name = ?", {name});
    const QString list = site.root.filePath("exported_texts.txt");
    const QString lacking = "\", which files in code page 1252 (Western European) cannot carry.";

    site.user.expect_question("export all License", Answer::yes);
    site.user.expect_folder(folder);
    // Of the name's letters only Ł and Ź are reported, because code page 1252 has the Ó.
    site.user.expect_message("Some texts of your records hold characters that data sets cannot carry. Each such "
                             "character was exported as \"?\"; your records keep them whole.\n\nThe value \"" +
                             name + "\" in the field name of the licensed establishment 0000001 (" + name +
                             ") holds \"ŁŹ" + lacking + "\nThe value \"" + name +
                             "\" in the field o_corp of the licensed establishment 0000001 (" + name + ") holds \"ŁŹ" +
                             lacking + "\n\nAll are listed in " + list + '.');
    export_directories(site);
    EXPECT_EQ(peer_rows(folder + "/licenz.dbf", "name o_corp"), QStringList{"?ÓD? PIEROGI BAR|?ÓD? PIEROGI BAR"});
    EXPECT_TRUE(QString::fromUtf8(read_file(list)).contains("Its whole text:\r\n    " + name + "\r\n"));

    // Without the list in its place, the message names where the texts are still to be found: in the list's pending
    // file, which a start names without a word since the user has been told, or in the records alone.
    QFile::remove(list);
    ASSERT_TRUE(QDir().mkdir(list));
    site.user.expect_question("export all License", Answer::yes);
    site.user.expect_folder(folder);
    site.user.expect_message("cannot be written: Is a directory. All are listed in " + list + '.');
    export_directories(site);
    ASSERT_TRUE(QDir().rmdir(list));
    finish_cut_exchanges(site);
    EXPECT_TRUE(QString::fromUtf8(read_file(list)).contains("Its whole text:\r\n    " + name + "\r\n"));
    // Now the pending file is refused its name as well, so no trace of the list reaches the disk
    // and the message can point to the records alone.
    site.failing_disk.before_replacing = [&](const QString& to) {
        if (to.startsWith(list + '.'))
            throw Failure("No space left on device.");
    };
    site.user.expect_question("export all License", Answer::yes);
    site.user.expect_folder(folder);
    site.user.expect_message("No space left on device. Your records hold them, and the next export names them again.");
    export_directories(site);
    // The hook would otherwise go on to act in the exports below.
    site.failing_disk.before_replacing = nullptr;
    EXPECT_FALSE(QFile::exists(list)) << "the earlier list would pass for this export's";

    // Called directly to get at the result, which holds the refusal, if there is one, and the
    // altered texts with their record and field.
    const auto written = write_data_set(site, SetType::full, folder);
    EXPECT_FALSE(written.refusal);
    QStringList named;
    for (const AlteredText& text : written.altered)
        named << text.record + ": " + text.field;
    EXPECT_EQ(named, QStringList({"the licensed establishment 0000001 (" + name + "): name",
                                  "the licensed establishment 0000001 (" + name + "): o_corp",
                                  "order 1 of the Food & Beverage report KR14261001: comment",
                                  "the Food & Beverage report KR14261001: name"}));
    // One "?" stands for each character and not for each byte: the two characters take six bytes
    // in UTF-8.
    EXPECT_EQ(peer_rows(folder + "/food_det.dbf", "comment"), QStringList{"??"});
    EXPECT_EQ(site.db().texts("SELECT comment FROM food_det"), QStringList{"東京"});

    const QStringList files = file_names(folder);
    const QByteArray earlier = read_file(folder + "/licenz.dbf");
    // Nine characters where the field holds five. Unlike a character that can be replaced, this
    // refuses the whole export.
    site.db().execute("UPDATE licenz SET oper_id = '123456789'");
    // The refusal comes back as a value and is not thrown, so value_or("") makes an export that
    // went through fail the comparison.
    EXPECT_EQ(write_data_set(site, SetType::directories, folder).refusal.value_or(""),
              "The value \"123456789\" in the field oper_id of the licensed establishment 0000001 (" + name +
                  ") is 9 characters long, where the field holds 5.\n\nNothing was exported. Correct the value on the "
                  "screen that edits this record, then export again. If no screen lets you change it, call technical "
                  "support.");
    EXPECT_EQ(file_names(folder), files);
    EXPECT_EQ(read_file(folder + "/licenz.dbf"), earlier);
}

TEST_F(DataSets, AFolderThatRefusesWritesIsNamedAndKeepsWhatWasThere)
{
    SKIP_UNLESS_OFFERED(Offer::unwritable_folders);
    add_sample_records(site.db(), 3, site.today());
    write();
    const QStringList files = file_names(folder);
    {
        UnwritableFolder locked(folder);
        // The message has to name the folder, so that the user knows which place refused the
        // write.
        EXPECT_TRUE(failure_of([&] { write(); }).contains(folder));
    }
    EXPECT_EQ(file_names(folder), files);

    const QStringList before = records(other);
    {
        // An import writes to the database, so here it is the tables folder that refuses and has
        // to be named.
        UnwritableFolder locked(other.tables_folder());
        EXPECT_TRUE(failure_of([&] { merge(); }).contains(other.tables_folder()));
    }
    EXPECT_TRUE(records(other) == before);
    // The same set goes in once the folder takes writes again, so the failed attempt left nothing
    // in its way.
    merge();
    EXPECT_TRUE(records(other) == as_imported());
}

TEST_F(DataSets, WhatIsTypedDuringTheWaitIsDropped)
{
    QLineEdit box;
    {
        const WaitNotice waiting(site.user, "Please wait...");
        // Qt owns a posted event and deletes it, so the `new` needs no counterpart. The key waits
        // in the queue until the notice ends, which has to discard it.
        QCoreApplication::postEvent(&box, new QKeyEvent(QEvent::KeyPress, Qt::Key_Y, {}, "y"));
    }
    // Delivers whatever is still queued. Without this the box would be empty even if the key had
    // been kept.
    QCoreApplication::processEvents();
    EXPECT_EQ(box.text(), "");
}

TEST_F(DataSets, AStateAgencyExportsTheCountiesItTicksOnceAllIsSent)
{
    site.db().execute("UPDATE fblcnty SET sel_exp = 0");
    // The report in county 02 has not been sent yet, which is what holds up the export further
    // down. The licence after it belongs to another county and must stay out of the files.
    site.add_report(KindId::youth, site.add_licensed({.cnty_code = "02"}));
    site.add_licensed();
    QWidget& page = open("Export Directories and Inspections");
    auto& list = find<RowsView>(page);
    // Row 1 counts from 0 and is the second county. The space bar ticks it, as the list cut down
    // to the ticked counties then shows.
    list.setCurrentIndex(list.model()->index(1, 2));
    QTest::keyClick(&list, Qt::Key_Space);
    click(page, "Show Selected");
    EXPECT_EQ(column_texts(list, "County Code"), QStringList{"02"});
    open_tab(page, "Import Records");
    // Coming back to the tab brings all counties into view again.
    open_tab(page, "Export Directories and Inspections");
    EXPECT_EQ(list.row_count(), site.count("fblcnty"));

    site.user.expect_message("have not been transfered");
    click(page, "Export records to disk for...");
    // The refused export leaves the screen open, so the user can send the reports and try again.
    EXPECT_FALSE(closed);

    // Marks the report as sent, after which the same click goes on to ask its question.
    site.db().execute("UPDATE youthinsp SET trans = 1");
    site.user.expect_question("export all marked county records", Answer::yes);
    site.user.expect_folder(folder);
    click(page, "Export records to disk for...");
    EXPECT_TRUE(closed);
    EXPECT_EQ(site.user.notices.last(), "Files exported successfully...");
    EXPECT_EQ(peer_rows(folder + "/licenz.dbf", "cnty_code"), QStringList{"02"});
}

TEST_F(DataSets, AnImportChecksTheFilesAndTheKindOfSet)
{
    // Opens a new screen for each import, which also resets `closed`, and returns the last notice.
    // A message is announced only if the caller names one.
    const auto import = [&](const QString& caption, const QString& message = {}) {
        site.user.expect_question("Are you sure you want to import", Answer::yes);
        site.user.expect_folder(folder);
        if (!message.isEmpty())
            site.user.expect_message(message);
        click(open("Import Records"), caption);
        return site.user.notices.last();
    };
    write();
    EXPECT_EQ(import("Import All Directories and Inspection Records"), "Import Successful...ALL DONE!!");
    EXPECT_TRUE(closed);

    // Goes into the same folder as the full set before it, so the folder now counts as a
    // directories set and the inspections import below is refused.
    site.user.expect_question("export all License and Non-License", Answer::yes);
    site.user.expect_folder(folder);
    click(open("Export Directories Only"), "Export Directories To Disk");
    EXPECT_EQ(import("Import Directories Only"), "Now copying records...ALL DONE!!");
    EXPECT_FALSE(closed);
    import("Import Inspection Records Only", "Incorrect File Set");
    EXPECT_TRUE(closed);

    // The check has to name the file that is missing and leave the screen open.
    QFile::remove(folder + "/fei_report.dbf");
    import("Import All Directories and Inspection Records",
           "All necessary files are not on the selected drive, please re-run the EXPORT RECORDS routine.....\nThe "
           "file fei_report.dbf is missing.");
    EXPECT_FALSE(closed);
}

TEST_F(DataSets, AClickBesideTheTabsNarrowsTheListToTheWorkingCounties)
{
    site.db().execute("UPDATE fblcnty SET selected = cnty_code = '03'");
    auto& tabs = find<QTabWidget>(open("Export Directories and Inspections"));
    // Two pixels from the right edge, level with the tabs but beyond the last of them, so the
    // click hits none.
    const auto click_beside = [&] { QTest::mouseClick(&tabs, Qt::LeftButton, {}, {tabs.width() - 2, 2}); };
    click_beside();
    EXPECT_EQ(column_texts(find<RowsView>(tabs), "County Code"), QStringList{"03"});
    // All counties were marked at first. The click clears the mark of the county it lists, and
    // those out of sight keep theirs.
    EXPECT_EQ(site.db().texts("SELECT cnty_code FROM fblcnty WHERE NOT sel_exp"), QStringList{"03"});

    // Without a working county the first two tabs are closed off, while importing, which needs no
    // county, stays possible.
    site.db().execute("UPDATE fblcnty SET selected = 0");
    click_beside();
    EXPECT_FALSE(tabs.isTabEnabled(0) || tabs.isTabEnabled(1));
    EXPECT_TRUE(is_enabled(tabs, "Import Directories Only"));
}

} // namespace
} // namespace korvane::test
