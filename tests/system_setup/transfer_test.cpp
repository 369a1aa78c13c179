/*
 * Exercises the exchange with the central office on a test installation: the transfer of reports
 * and licences, the upload of PDF files, the import of central history and the work of
 * finish_cut_exchanges at the next start. Most tests first script the boxes the user will meet,
 * then run the exchange, then compare the database with the files in the folders. The office's
 * files lie in the upload folder and the files for the office in the download folder. Interruption
 * is played by a disk that fails after a number of steps, by cutting the program off before a file
 * takes its name, or by a commit that rolls back; a later transfer or start must then find the
 * work whole or undone.
 */
#include "exchange_tools.h"
#include "new_installation/sample.h"
#include "platform/paths.h"
#include "records/report_numbers.h"
#include "support/driving.h"
#include "support/folders.h"
#include "support/interruption.h"
#include "support/test_installation.h"
#include "system_setup/exchange/central_history/core/ktz_central_data_import.h"
#include "system_setup/exchange/committed_lists.h"
#include "system_setup/exchange/cut_exchanges.h"
#include "system_setup/exchange/pdf_upload/core/pdf_upload.h"
#include "system_setup/exchange/transfer/core/file_transfer.h"
#include "system_setup/exchange/transfer/ui/file_transfer_screen.h"
#include "system_setup/setup/ui/setup_screen.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

namespace korvane::test {
namespace {

// The tests share one installation with a single licensed diner, 0000001, and a matching set of
// office files. Since a transfer reloads the directory from those files, a test that changes a
// licence and expects the change to last must write the office's files anew.
struct Transfer : testing::Test {
    // The body runs after both members are built, so the office's files are written from a
    // database that already holds the diner. Written earlier, they would lack it and a transfer
    // would have no licence to load.
    Transfer() { write_central_office_files(site.db(), site.today()); }

    // The expected boxes are queued in the order in which they must appear, before file_transfer
    // runs and meets them. An empty `warning` means that nothing may be said between the question
    // and the closing message.
    void transfer(const QString& warning = {})
    {
        site.user.expect_question("download/upload system files", Answer::ok);
        if (!warning.isEmpty())
            site.user.expect_message(warning);
        site.user.expect_message("Download Completed.");
        file_transfer(site);
    }

    /// Runs a transfer that is to fail with a message that holds `text`, and perhaps then `and_then`, and to change
    /// nothing.
    void failing_transfer(const QString& text, const QString& and_then = {})
    {
        // The snapshot is taken before the run, so that reports a test has just added count as
        // part of the state that must survive, still unsent.
        const QStringList before = everything();
        // This goes through run_transfer_sequence, which asks about the PDF files first and turns
        // the Failure into a box. Tests that call file_transfer directly meet neither: there the
        // exception reaches the test.
        site.user.expect_question("export your PDF files", Answer::no);
        site.user.expect_question("download/upload system files", Answer::ok);
        site.user.expect_message(text);
        if (!and_then.isEmpty())
            site.user.expect_message(and_then);
        // No "Download Completed." is queued, so the run has to end with the trouble that was
        // named.
        run_transfer_sequence(site, "1");
        EXPECT_TRUE(everything() == before) << text;
    }

    void add_food_report()
    {
        // The order makes the report one row of RP_TMP14.DBF and the form makes it one row of the
        // CFP files, so a test can count deliveries in both. The report number comes from the
        // installation, KR14261001 for the first food report.
        const InspectionHeader header = site.add_report(KindId::food, diner, {}, {{.order_num = "1"}});
        CfpRecord form{.rptnumber = header.rptnumber, .estab = diner.estab, .risk_factors = 2, .food_recall = "Eggs"};
        // Item 58 is the last of the numbered items, so it also shows that the whole run of
        // columns is filled. It arrives as status_58 = 2 and repeat_58 = True.
        form.item(58) = {CfpStatus::out, true, false};
        site.db().insert("fei_report", form);
    }

    // The tables that a transfer reads, marks or reloads. `setup` is among them because a finished
    // transfer changes the backup flag and the download date there, which a failed one must leave
    // alone.
    QStringList everything()
    {
        return contents(site.db(), {"setup", "licenz", "l_type", "address2", "lic_code", "city", "foodinsp", "food_det",
                                    "fei_report", "rp_tmp"});
    }

    /// Writes the office's licences, `rows` a Python list of dicts, in `code_page`, with every text field 40 wide
    /// and the `further` ones after them.
    void office_licences(const QString& rows, const QString& code_page = "cp1252", const QString& further = {})
    {
        const QString texts = "estab name addr1 addr2 city state zip fone cnty_code twp twp_code o_corp olname ofname "
                              "omi ossn hazard water sewer pws_id mail_addr oper_id oper_type cfm_name cfm_nbr o_addr1 "
                              "o_addr2 o_city o_state o_zip o_phone " +
                              further;
        // Each blank turns into a type and a separator, so "estab name " becomes "estab C(40);name
        // C(40);". The list must therefore end in a blank, and so must `further`, or the last name
        // would run into "changed L". A width of 40 leaves room for texts longer than the 30
        // characters that a licence's name may have in the database.
        peer_table(in("field_dl.dbf"), QString(texts).replace(" ", " C(40);") + "changed L; pool_rec L; cfm_exp D",
                   rows, code_page);
    }

    // Upload and download are named from the office's side of the exchange: the transfer reads
    // from `upload` and writes to `download`.
    QString in(const QString& name) const { return site.root.filePath("upload/" + name); }
    QString out(const QString& name) const { return site.root.filePath("download/" + name); }
    // The log lies beside the database in the tables folder, so a folder that refuses writes stops
    // both.
    QString log() { return read_file(site.tables_folder() + "/log.log"); }

    // Must be declared before `diner`, whose initializer already adds a licence to this
    // installation.
    TestInstallation site;
    // The responsible person and title are not among the columns of the office's licence file, so
    // they show whether a reload keeps what only the database knows.
    Establishment diner =
        site.add_licensed({.hazard = "M", .oper_id = "77", .resp_perso = "Ada", .person_tit = "Cook"});
};

TEST_F(Transfer, SendsEachUnsentReportOrderByOrder)
{
    // An establishment without a licence: its row carries the number N000002 and leaves hazard and
    // operator empty.
    const Establishment stand = site.add_non_licensed();
    site.add_report(KindId::youth, stand, {.insptype = "2", .announced_insp = true});
    site.add_report(KindId::pool, diner, {}, {{.order_num = "P1"}});
    // Already marked as sent, so no row of type M may appear among the expected ones.
    site.add_report(KindId::mhrc, diner, {.trans = true}, {{.order_num = "sent"}});
    site.add_report(KindId::lodging, diner, {.score = 9}, {{.order_num = "L1"}});
    // A report without orders still has to reach the office. It goes as one row with the order
    // number AAAA and the code 1, and its score is sent as 0 although 9 is stored; the food report
    // with tier1 = 1 below does the same.
    site.add_report(KindId::lodging, diner, {.score = 9});
    // The report's own hazard is L, but both rows are expected with M, the hazard of the diner's
    // licence. The two orders go in the order in which they were entered, F2 before F1, not
    // sorted, and each repeats the report's tier counts 1, 2 and 3.
    site.add_report(KindId::food, diner, {.hazard = "L", .tier1 = 1, .tier2 = 2, .tiernon = 3},
                    {{.order_num = "F2", .tier = "2"}, {.order_num = "F1", .ord_code = "3", .clrdate = {2026, 6, 1}}});
    site.add_report(KindId::food, diner, {.tier1 = 1});
    // The count of violations of the pool report comes out as num_ncrit 4 with a score of 0,
    // whereas the lodging report sends its 9 in both columns.
    site.db().execute("UPDATE swplinsp SET violat = 4");
    // Set beforehand so that the check at the end can see the transfer clear it.
    update_setup(site.db(), {{"backedup", true}});
    transfer();

    // Seven rows for six unsent reports: the first food report has two orders and the others fill
    // one row each. The last two columns show that inspection type 2 is sent as a follow-up and
    // that only the youth report was announced.
    EXPECT_EQ(peer_rows(out("RP_TMP14.DBF"), "ord_type rptnumber estab hazard oper type order_num ord_code clrdate "
                                             "tier tier1 tier2 tiernon score num_ncrit followup announced"),
              QStringList({"F|KR14261001|0000001|M|77|1|F2|1|None|2|1|2|3|0|0|False|False",
                           "F|KR14261001|0000001|M|77|1|F1|3|2026-06-01||1|2|3|0|0|False|False",
                           "F|KR14261002|0000001|M|77|1|AAAA|1|None||0|0|0|0|0|False|False",
                           "L|KR14261001|0000001|M|77|1|L1|1|None||0|0|0|9|9|False|False",
                           "L|KR14261002|0000001|M|77|1|AAAA|1|None||0|0|0|0|0|False|False",
                           "P|KR14261001|0000001|M|77|1|P1|1|None||0|0|0|0|4|False|False",
                           "Y|KR14261001|N000002|||2|AAAA|1|None||0|0|0|0|0|True|True"}));
    EXPECT_EQ(peer_rows(out("RP_TMP14.DBF"), "insp date time critical num_crit"),
              QStringList(7, "KR14|2026-06-15|09:00:00|False|0"));
    // Header and orders carry a mark each, and both must be set. An order left unmarked would be
    // out of step with its report.
    for (const Kind& kind : kinds())
        EXPECT_EQ(site.count(kind.header_table, "NOT trans") + site.count(kind.order_table, "NOT trans"), 0);
    EXPECT_FALSE(site.setup().backedup);
    EXPECT_EQ(site.setup().download_date, site.today());
}

TEST_F(Transfer, TheFilesHaveTheFieldsThatTheOfficeReads)
{
    transfer();
    const auto fields = [&](const QString& name) {
        // Folds 58 numbered columns into one word, so "cos_01 cos_02 ... cos_58" becomes "cos_nn".
        // The pattern wants the first column and exactly 57 followers with the same prefix; if one
        // were absent or out of place, the names would stay unfolded and the comparison would
        // fail.
        return run_python(R"(
import dbfread, re, sys
names = ' '.join(dbfread.DBF(sys.argv[1]).field_names).lower()
print(re.sub(r'(\w+_)01( \1\d\d){57}', r'\1nn', names)))",
                          {out(name)})
            .trimmed();
    };
    // The order of the columns counts as well as their names, since the names are joined in file
    // order before they are compared.
    EXPECT_EQ(fields("RP_TMP14.DBF"),
              "estab hazard insp oper date time type score order_num ord_type ord_code clrdate "
              "rptnumber tier tier1 tier2 tiernon critical num_crit num_ncrit followup announced");
    EXPECT_EQ(fields("LICTMP14.DBF"),
              "estab name addr1 addr2 city state zip fone cnty_code twp twp_code o_corp olname "
              "ofname omi ossn hazard changed water sewer pwsid mail_adr oper_id oper_type pool_rec");
    // Names such as food_recal and risk_facto are cut because a DBF field name holds at most ten
    // characters.
    EXPECT_EQ(fields("CFP14.DBF"),
              "estab addr city cos_nn est_type follow_dat follow_up food_recal insp_date insp_time "
              "name ofname olname o_corp phone purpose repeat_nn repeat_fac risk risk_facto "
              "rptnumber score state status_nn zip trans");
}

TEST_F(Transfer, TheFilesOnlyGrow)
{
    // The two rounds differ in the licence's name, so the rows of LICTMP14.DBF tell which transfer
    // wrote them. The name has to be set before the transfer, which sends the changed licence and
    // then reloads the directory.
    for (const QString name : {"First", "Second"}) {
        add_food_report();
        site.db().update("licenz", {{"name", name}, {"changed", true}}, "1");
        transfer();
    }
    // A third transfer with nothing to send: the files must keep their rows and gain none.
    transfer();

    EXPECT_EQ(file_names(out("")), QStringList({"CFP14.DBF", "CFPTMP14.DBF", "LICTMP14.DBF", "RP_TMP14.DBF"}));
    // New rows of this file and of LICTMP14.DBF go above the earlier ones, whereas the CFP files
    // below grow at the end. The expected lists depend on that difference.
    EXPECT_EQ(peer_rows(out("RP_TMP14.DBF"), "rptnumber"), QStringList({"KR14261002", "KR14261001"}));
    EXPECT_EQ(peer_rows(out("LICTMP14.DBF"), "name changed"), QStringList({"Second|True", "First|True"}));
    // The first byte of a DBF file marks its format: 0x30 is the Visual FoxPro kind and 0x03 the
    // plain dBASE III kind. Only CFPTMP14.DBF is of the first kind, although it holds the same
    // rows as CFP14.DBF.
    for (const QString& name : file_names(out("")))
        EXPECT_EQ(read_file(out(name)).at(0), name == "CFPTMP14.DBF" ? 0x30 : 0x03) << name;
    for (const char* name : {"CFPTMP14.DBF", "CFP14.DBF"})
        EXPECT_EQ(peer_rows(out(name), "rptnumber food_recal risk_facto status_58 repeat_58 trans"),
                  QStringList({"KR14261001|Eggs|2|2|True|False", "KR14261002|Eggs|2|2|True|False"}));

    // After a reset of the numbers, another day's report may bear an earlier one's.
    site.add_report(KindId::food, diner, {.rptnumber = "KR14261001", .inspdate = site.today().addDays(1)});
    transfer();
    // One row from the first round and one from this report: the same number with the inspection
    // date of the next day is another report, so a check on the number alone would drop it.
    EXPECT_EQ(peer_rows(out("RP_TMP14.DBF"), "rptnumber").count("KR14261001"), 2);
}

TEST_F(Transfer, WhicheverWriteFailsALaterTransferDeliversEachReportOnce)
{
    QStringList numbers;
    // This has to follow the real number of steps. With fewer steps in a transfer, the highest
    // rounds would end without an exception and fail the test; with more, the later steps would
    // not be tried.
    constexpr int writes = 8; // four files, each flushed and renamed
    // Round 0 fails at the first step, round 7 at the eighth, and round 8 lets the disk work and
    // makes the database fail instead. Files from earlier rounds are in the folder from round 1
    // on, so failures while adding to existing files are tried too.
    for (int steps = 0; steps <= writes; ++steps) {
        add_food_report();
        // The report just added has the highest number. It also becomes the licence's name, so one
        // list can be held against the reports, the forms and the licences.
        numbers << site.db().value<QString>("SELECT max(rptnumber) FROM foodinsp");
        site.db().update("licenz", {{"name", numbers.last()}, {"changed", true}}, "1");
        const QStringList before = everything();

        if (steps < writes)
            site.failing_disk.fail_after(steps);
        else
            site.break_table("licenz");
        site.user.expect_question("download/upload system files", Answer::ok);
        // file_transfer is called without the sequence around it, so the Failure comes through and
        // no box is expected after the question.
        EXPECT_THROW(file_transfer(site), Failure) << steps;
        EXPECT_TRUE(everything() == before) << steps;

        if (steps < writes)
            site.failing_disk.recover();
        else
            site.mend_table("licenz");
        // The repeat delivers the report that the failed attempt left unsent. If the failed
        // attempt had already left rows in a file, the counts at the end would show it twice.
        transfer();
    }

    EXPECT_EQ(file_names(out("")).size(), 4);
    EXPECT_EQ(peer_rows(out("CFP14.DBF"), "rptnumber"), numbers);
    std::ranges::reverse(numbers);
    EXPECT_EQ(peer_rows(out("RP_TMP14.DBF"), "rptnumber"), numbers);
    // Licences are held to less than reports: each name must be there in order, but a name that
    // follows in more than one row is allowed, so duplicates are removed before the comparison.
    QStringList licences = peer_rows(out("LICTMP14.DBF"), "name");
    licences.removeDuplicates();
    EXPECT_EQ(licences, numbers);
}

TEST_F(Transfer, IsAllOrNothingWhereverItIsCutOff)
{
    add_food_report();
    // exchange_files does the work without asking or telling the user, which lets the helper run
    // and cut it without any scripted boxes.
    expect_all_or_nothing(site.db(), [&] { exchange_files(site); });
    // One occurrence from each file: after all the cuts and the final run, the report is in both,
    // and twice in neither.
    EXPECT_EQ(peer_rows(out("RP_TMP14.DBF"), "rptnumber") + peer_rows(out("CFP14.DBF"), "rptnumber"),
              QStringList(2, "KR14261001"));
}

// The office's three files are one delivery, which the transfer loads whole or not at all. The reports leave all the
// same: what they are does not depend on the office's files, and nothing else would ever send them.
TEST_F(Transfer, AnOfficeFileThatCannotBeReadIsLeftWholeAndTheReportsLeaveAllTheSame)
{
    // The name differs from the one in the office's files, so a directory loaded even in part
    // would show in the comparison below.
    site.db().execute("UPDATE licenz SET name = 'Ours'"); // which the office's files would replace
    const QStringList directory = contents(site.db(), {"licenz", "l_type", "address2", "lic_code"});
    const QByteArray good = read_file(in("field_dl.dbf"));
    QByteArray utf8 = good;
    // Byte 29 of a DBF header marks the code page. Only this byte changes, so the file is refused
    // for its mark and not for damaged rows.
    utf8[29] = char(0xF0);
    struct Case {
        const char* file;
        QByteArray content; ///< none: the file is missing
        const char* trouble;
    };
    // The cases are a file cut in half, an unknown code page, a column that is not there and a
    // file that is not there. X_PHONE is as long as O_PHONE, so every offset in the file stays
    // right and only the name is wrong; the copy is needed because replace() works in place.
    for (const Case& c : {Case{"field_dl.dbf", good.left(good.size() / 2), "field_dl.dbf"},
                          {"field_dl.dbf", utf8, "field_dl.dbf cannot be read: its code page (mark F0)"},
                          {"field_dl.dbf", QByteArray(good).replace("O_PHONE", "X_PHONE"), "O_PHONE"},
                          {"l_type.dbf", {}, "l_type.dbf"}}) {
        add_food_report();
        // Kept so that the file can be put back at the end of the round; otherwise the next case
        // would fail for two reasons.
        const QByteArray kept = read_file(in(c.file));
        QFile::remove(in(c.file));
        if (!c.content.isEmpty())
            write_file(site.disk(), in(c.file), c.content);
        transfer(QString("Your records were sent, but the license directory was kept as it is, since a file of the "
                         "central office cannot be read: "));
        EXPECT_EQ(contents(site.db(), {"licenz", "l_type", "address2", "lic_code"}), directory) << c.trouble;
        // The other half of the rule: although the directory was not loaded, the work was
        // committed and the reports are marked as sent.
        EXPECT_EQ(site.count("foodinsp", "NOT trans"), 0) << c.trouble;
        write_file(site.disk(), in(c.file), kept);
    }
    // The box names the file and what the office must do.
    DbfWriter(site.disk(), in("l_type.dbf"), dbf_fields(table("l_type")), DbfLevel::v2).commit();
    transfer("l_type.dbf holds no records.\n\nPlease ask the central office to send its files again. Until it does, "
             "each transfer sends your records and keeps the directory as it is.");
    // Four rounds added four reports. The fifth transfer, with an l_type.dbf that has columns but
    // no rows, had nothing to send and must not repeat any.
    EXPECT_EQ(peer_rows(out("RP_TMP14.DBF"), "rptnumber").size(), 4);
    EXPECT_EQ(peer_rows(out("CFP14.DBF"), "rptnumber").size(), 4);

    // The files now carry the name 'Ours', and the database is then renamed to 'Ours again'.
    // Finding 'Ours' everywhere after the transfer proves that the directory is loaded once more
    // when the files can be read.
    write_central_office_files(site.db(), site.today());
    site.db().execute("UPDATE licenz SET name = 'Ours again'");
    transfer();
    EXPECT_EQ(site.count("licenz", "name = 'Ours'"), site.count("licenz"));
}

TEST_F(Transfer, AnEarlierFileOfTheDownloadFolderThatCannotBeReadIsNamedAndNothingChanges)
{
    add_food_report();
    // In lower case, while the transfer writes RP_TMP14.DBF: the earlier file must be found and
    // refused whatever its letter case, not passed over and a second one begun beside it.
    write_file(site.disk(), out("rp_tmp14.dbf"), "not a table");
    failing_transfer("rp_tmp14.dbf cannot be read");
    // A second run, because one box answers one expectation and the closing sentence stands in the
    // same box as the name of the file.
    site.user.expect_question("export your PDF files", Answer::no);
    site.user.expect_question("download/upload system files", Answer::ok);
    site.user.expect_message("The transfer was not completed. Your database is unchanged, and the download folder "
                             "holds only what earlier transfers put there.");
    run_transfer_sequence(site, "1");
    // Still the only file, byte for byte: the other files of the transfer were not left behind
    // without it.
    EXPECT_EQ(file_names(out("")), QStringList{"rp_tmp14.dbf"});
    EXPECT_EQ(read_file(out("rp_tmp14.dbf")), "not a table");
    // The day is logged although the transfer failed, so this line of the log tells of an attempt
    // and not of a success.
    EXPECT_TRUE(log().contains("Last Transfer Date: 06/15/26\n")) << log();
}

TEST_F(Transfer, ACommitThatFailsLeavesTheDownloadFolderAsItWas)
{
    // A first successful transfer fills the folder, so that the failing one has files to add to
    // and something it could spoil.
    add_food_report();
    transfer();
    add_food_report();
    // Name and digest of each file, so that an added, removed or altered file shows in the
    // comparison.
    const auto folder = [&] {
        QStringList files;
        for (const QString& name : file_names(out("")))
            files << name + ' ' + QCryptographicHash::hash(read_file(out(name)), QCryptographicHash::Md5).toHex();
        return files;
    };
    const QStringList before = folder();

    // The raw SQLite handle is needed to set a commit hook. The work runs through to the commit
    // itself, so by then the new files have been prepared and have to be taken away again.
    sqlite3* connection = site.db().connection().getHandle();
    sqlite3_commit_hook(
        connection, [](void*) { return 1; }, nullptr); // the commit becomes a rollback
    failing_transfer("The transfer was not completed. Your database is unchanged, and the download folder holds only "
                     "what earlier transfers put there.");
    // Without this the commit of the next transfer would be rolled back as well.
    sqlite3_commit_hook(connection, nullptr, nullptr);
    EXPECT_EQ(folder(), before);

    // Sends the second report, which the rolled-back transfer left unmarked. It appears once in
    // each file, above the first in one and below it in the other.
    transfer();
    EXPECT_EQ(peer_rows(out("RP_TMP14.DBF"), "rptnumber"), QStringList({"KR14261002", "KR14261001"}));
    EXPECT_EQ(peer_rows(out("CFP14.DBF"), "rptnumber"), QStringList({"KR14261001", "KR14261002"}));
}

TEST_F(Transfer, AValueThatTheFilesCannotHoldIsNamedBeforeAnythingIsWritten)
{
    add_food_report();
    Database& db = site.db();
    // Runs the statements between the semicolons, then expects a refusal and an empty download
    // folder. Each call after the first begins by repairing the value that the previous one
    // spoilt, so that a refusal has one cause.
    const auto refused = [&](const QString& changes, const QString& sentence) {
        for (const QString& change : changes.split(u';'))
            db.execute(change);
        failing_transfer(sentence);
        EXPECT_EQ(file_names(out("")), QStringList()) << sentence;
    };
    // As converted or outside data may hold them.
    refused("UPDATE foodinsp SET oper_id = '123456789'",
            "The value \"123456789\" in the field oper_id of the Food & Beverage report KR14261001 is 9 characters "
            "long, where the field holds 5.\n\nNothing was sent, and no record was marked as sent. Correct the value");
    refused("UPDATE foodinsp SET oper_id = '77'; UPDATE food_det SET tier = 'PF'",
            "in the field tier of order 1 of the Food & Beverage report KR14261001 is 2 characters long");
    // SQLite's printf repeats the character as often as the precision says, which gives 76
    // letters, one more than the field holds. The field belongs to the form and not to the report,
    // so the message must name both.
    refused("UPDATE food_det SET tier = ''; UPDATE fei_report SET food_recall = printf('%.76c', 'x')",
            "in the field food_recall of the CFP form of the Food & Beverage report KR14261001 is 76 characters long, "
            "where the field holds 75.");

    // With the last value repaired, the same report goes through, which shows that the refusals
    // left it unsent and whole.
    db.execute("UPDATE fei_report SET food_recall = 'Eggs'");
    transfer();
    EXPECT_EQ(peer_rows(out("RP_TMP14.DBF"), "oper"), QStringList{"77"});
}

TEST_F(Transfer, ACancelledTransferLogsTheDayAndJudgesTheNumbersReadAtTheStart)
{
    // The numbers of this run belong to the new inspector, but those read at the start do not.
    update_setup(site.db(), {{"insp_id", "ZZ99"}});
    reset_report_numbers(site.db(), "ZZ99", site.today());
    // Both questions are asked, but the second is cancelled, so no closing message follows.
    site.user.expect_question("export your PDF files", Answer::no);
    site.user.expect_question("download/upload system files", Answer::cancel);
    run_transfer_sequence(site, "1");
    EXPECT_TRUE(log().contains("Last Transfer Date: 06/15/26\n")) << log();
    EXPECT_TRUE(log().contains("Report Numbers Valid?: No\n")) << log();
    // The date in the database stays at its earlier value, ten days before the installation's
    // today, while the log above already shows 06/15/26. Only a transfer that was done moves it.
    EXPECT_EQ(site.setup().download_date, QDate(2026, 6, 5));
}

TEST_F(Transfer, AFolderThatRefusesWritesIsNamedAndNothingChanges)
{
    // Skipped where the platform or the account cannot make a folder refuse writes, since the
    // transfer would then succeed and the expected boxes not come.
    SKIP_UNLESS_OFFERED(Offer::unwritable_folders);
    add_food_report();
    {
        // The guard holds the folder locked for this block only; the next block and the last
        // transfer need it writable again.
        UnwritableFolder locked(out(""));
        failing_transfer(QDir::toNativeSeparators(QDir::cleanPath(out(""))));
    }
    {
        UnwritableFolder locked(site.tables_folder());
        // With the tables folder locked, the database fails first and then the log, which lies in
        // the same folder, so two boxes follow each other.
        failing_transfer("The database in " + QDir::toNativeSeparators(site.tables_folder()),
                         "log.log cannot be written");
    }
    transfer();
    EXPECT_EQ(peer_rows(out("RP_TMP14.DBF"), "rptnumber"), QStringList{"KR14261001"});
}

TEST_F(Transfer, AFullDiskIsToldAsAFullDisk)
{
    SKIP_UNLESS_OFFERED(Offer::small_disks);
    add_food_report();
    {
        // 16 << 10 is 16384 bytes. The size decides which file is the first that no longer fits,
        // and the expected message names CFP14.DBF, so a change to the size or to the width of the
        // files can move the failure to another one.
        const FullDisk full(out(""), 16 << 10);
        failing_transfer("CFP14.DBF cannot be written: No space left on device.");
    }
    transfer();
}

TEST_F(Transfer, ReloadsTheWorkingCountiesFromTheOfficesFiles)
{
    // Not in the office's file below, so it must be gone from the directory after the load.
    site.add_licensed({.name = "Withdrawn"});
    // These become N000003 and N000004. The office sends a licence type for the second only, which
    // separates types that are replaced from types that are left.
    for (const Establishment& e : {site.add_non_licensed(), site.add_non_licensed()})
        site.db().insert("address2", {{"estab", e.estab}, {"address", "Fairground"}});
    // Two columns with opposite fates: the email is kept through the load, while inactive is set
    // back to false.
    site.db().execute("UPDATE licenz SET email = 'ada@diner.example', inactive = 1");
    // SQL reads this as selected = (cnty_code = '01'): the comparison gives 1 for county 01 and 0
    // for the others, so a single statement selects one county and clears the rest.
    site.db().execute("UPDATE fblcnty SET selected = cnty_code = '01'");

    // The file comes back under a name in other letters and with its columns in another order than
    // the table's. The row FBL|FNEW|New further down shows that it is found all the same and
    // loaded by column name.
    QFile::remove(in("lic_code.dbf"));
    peer_table(in("LIC_CODE.dbf"), "desc C(80); code C(4); system C(3)",
               "[dict(system='FBL', code='FNEW', desc='New')]");
    peer_table(in("l_type.dbf"),
               "category C(4); estab C(7); eff_date D; exp_date D; lic_type C(1); oper_id C(5); units N(3,0);"
               "cnty_code C(2); system C(3)",
               "[dict(estab=e, category='FNEW', cnty_code=c, units=2) for e, c in"
               " [('0000001', '01'), ('0000008', '02'), ('N000004', '01')]]");
    // Three licences: one without a state, which takes the city OUT OF STATE, one in county 02,
    // which is not selected and is left out, and the diner, whose leading blanks must go. The
    // column `further` has no counterpart in the database and must not disturb the load.
    office_licences(R"([
        dict(estab='0000007', cnty_code='01', city='Far', name='N' * 30, changed=True),
        dict(estab='0000008', cnty_code='02'),
        dict(estab='0000001', cnty_code='01', city='Near', state='ZV', name='Café', pws_id='W1', mail_addr='O',
             cfm_name='Bo', cfm_nbr='FM1', cfm_exp=date(2028, 2, 3), ofname='Cy', olname='Day', o_addr1='  Box 1',
             o_addr2=' Rear', o_city='Port', o_state='QQ', o_zip='123', o_phone='555')])",
                    "cp1252", "further ");
    // Run twice on purpose: the first transfer loads licence 0000007 with the office's mark
    // `changed`, and the second sends it back. LICTMP14.DBF therefore ends with one row, and the
    // second load must leave the same directory as the first.
    transfer();
    transfer();

    Database& db = site.db();
    // Rows stand in the order of the office's file. The diner has the office's name, city and
    // certificate together with the person, title and email that only the database had.
    EXPECT_EQ(lines(db, "SELECT estab, name, city, changed, pwsid, mail_adr, certi_person, certi_numb, cfm_date,"
                        " resp_perso, person_tit, email, inactive FROM licenz"),
              QStringList({"0000007|" + QString(30, u'N') + "|OUT OF STATE|true|||||||||false",
                           "0000001|Café|Near|false|W1|O|Bo|FM1|2028-02-03|Ada|Cook|ada@diner.example|false"}));
    // The owner's address goes to a table of its own, trimmed. The addresses of the two
    // establishments without a licence are not the office's to replace and are counted below.
    EXPECT_EQ(lines(db, "SELECT * FROM address2 WHERE estab = '0000001'"),
              QStringList{"0000001|Café|Box 1|Rear|Port|QQ|123|Cy|Day|555"});
    EXPECT_EQ(site.count("address2", "address = 'Fairground'"), 2);
    // N000003 keeps its type because the office's file does not name it, N000004 has the office's
    // in place of its own, and 0000008 is left out with its county.
    EXPECT_EQ(lines(db, "SELECT estab, category, units FROM l_type"),
              QStringList({"N000003|FBSE|0", "0000001|FNEW|2", "N000004|FNEW|2"}));
    EXPECT_EQ(lines(db, "SELECT * FROM lic_code"), QStringList{"FBL|FNEW|New"});
    EXPECT_EQ(db.texts("SELECT DISTINCT county FROM city WHERE selected"), QStringList{"01"});
    EXPECT_EQ(peer_rows(out("LICTMP14.DBF"), "estab"), QStringList{"0000007"});
}

// The office cannot be made to send other texts, so none of them may stop a transfer.
TEST_F(Transfer, NamesTheOfficesTextsThatItCannotKeepAsTheyStandAndSendsThemBackAsItCan)
{
    site.db().execute("UPDATE fblcnty SET selected = cnty_code = '01'");
    // 35 characters. The field holds 30, so "Hidden Meadow Family Restauran" is what is kept and
    // what the messages show in brackets.
    const QString long_name = "Hidden Meadow Family Restaurant Inn";
    // The third licence has the same long name but lies in county 02, which is not selected, so it
    // may not be named in any message. QString::arg puts the name in both places marked %1.
    office_licences(QString(R"([
        dict(estab='0000001', cnty_code='01', state='ZV', name='Ταβέρνα Ωμέγα', changed=True),
        dict(estab='0000002', cnty_code='01', state='ZV', name='%1', o_addr1='   Box 1'),
        dict(estab='0000003', cnty_code='02', name='%1')])")
                        .arg(long_name),
                    "cp1253");
    const QString list = in("incoming_texts.txt");
    // The characters that cannot be carried are listed once each, in the order of their first
    // appearance: the repeated α and έ do not come again in ΤαβέρνΩμγ.
    const QString sentences =
        "The value \"Ταβέρνα Ωμέγα\" in the field name of the licensed establishment 0000001 (Ταβέρνα Ωμέγα) holds "
        "\"ΤαβέρνΩμγ\", which files in code page 1252 (Western European) cannot carry (field_dl.dbf, row 1).\n"
        "The value \"" +
        long_name +
        "\" in the field name of the licensed establishment 0000002 (Hidden Meadow Family Restauran) is 35 characters "
        "long, where the field holds 30 (field_dl.dbf, row 2).\n\nAll are listed with their whole texts in " +
        list + '.';
    transfer(sentences);
    // The two troubles are treated differently. Greek letters are kept in the database and lost
    // only on the way back to the office, whereas a text that is too long is cut on loading, which
    // is why the list must hold it whole.
    EXPECT_EQ(lines(site.db(), "SELECT estab, name FROM licenz"),
              QStringList({"0000001|Ταβέρνα Ωμέγα", "0000002|" + long_name.left(30)}));
    EXPECT_EQ(lines(site.db(), "SELECT estab, address FROM address2"), QStringList({"0000001|", "0000002|Box 1"}));
    const QString listed = QString::fromUtf8(read_file(list));
    // The list begins with a byte order mark and has CRLF line ends, so programs that would guess
    // the encoding read the Greek letters as UTF-8.
    EXPECT_TRUE(listed.startsWith("\uFEFFTexts of the central office's files that the transfer of 06/15/2026"));
    EXPECT_TRUE(listed.contains("\r\n\r\nfield_dl.dbf, row 2: the field name of the licensed establishment 0000002 "
                                "(Hidden Meadow Family Restauran) is 35 characters long, where the field holds 30. Its "
                                "whole text:\r\n    " +
                                long_name + "\r\n"))
        << listed;

    // The licence that the office marked goes back to it as the files can carry it, and so does its hazard.
    site.db().execute("UPDATE licenz SET hazard = 'Ω' WHERE estab = '0000001'");
    // The report is what takes the licence's hazard along: the column in RP_TMP14.DBF is filled
    // from the licence, so its message names the licence and the report it was sent with.
    site.add_report(KindId::food, diner);
    site.user.expect_question("download/upload system files", Answer::ok);
    // The same sentences again, because the office's file has not changed and is loaded and judged
    // anew by each transfer.
    site.user.expect_message(sentences);
    site.user.expect_message("The value \"Ω\" in the field hazard of the licensed establishment 0000001 (sent with the "
                             "Food & Beverage report KR14261001) holds \"Ω\"");
    site.user.expect_message("Download Completed.");
    file_transfer(site);
    // One question mark for each letter, seven and five, with the blank between them kept.
    EXPECT_EQ(peer_rows(out("LICTMP14.DBF"), "estab name hazard"), QStringList{"0000001|??????? ?????|?"});
    EXPECT_EQ(peer_rows(out("RP_TMP14.DBF"), "estab hazard"), QStringList{"0000001|?"});

    site.db().execute("UPDATE licenz SET name = 'Taverna Omega' WHERE estab = '0000001'");
    // The office's files now hold a name without trouble, so the next transfer has nothing to list
    // and removes the list of the earlier one. An old list left there would seem to speak of the
    // newest files.
    write_central_office_files(site.db(), site.today());
    transfer();
    EXPECT_FALSE(QFile::exists(list));
}

// Entry leaves out what the files cannot carry, so such a text came from the office, or from a data set, and is
// copied from the licence into the reports: no such text may stop a transfer either.
TEST_F(Transfer, SendsTheOfficesCharactersThatItsFilesCannotCarryAsTheyCanAndNamesEachRecordAndField)
{
    // Of these letters Ł and Ź are not in code page 1252, but Ó is. The messages may name the
    // first two only, and the file must keep the third.
    const QString name = "ŁÓDŹ PIEROGI BAR";
    site.db().execute("UPDATE fblcnty SET selected = cnty_code = '01'");
    office_licences(
        QString("[dict(estab='0000001', name='%1', o_corp='%1', oper_id='Ł7', cnty_code='01', state='ZV')]").arg(name),
        "cp1250");
    // Builds the expected sentence for a field. The values are passed in one call to arg(), so a
    // percent sign in one of them could not be taken for a later marker.
    const auto incoming = [&](const QString& field) {
        return QString("The value \"%1\" in the field %2 of the licensed establishment 0000001 (%3) holds \"%4\"")
            .arg(field == u"oper_id" ? "Ł7" : name, field, name, field == u"oper_id" ? "Ł" : "ŁŹ");
    };
    transfer(incoming("name") +
             ", which files in code page 1252 (Western European) cannot carry (field_dl.dbf, row "
             "1).\n" +
             incoming("o_corp"));

    // The inspection copies the licence's texts into the report and its CFP form.
    const InspectionHeader header = site.add_report(KindId::food, diner, {}, {{.order_num = "1"}, {.order_num = "2"}});
    // The report holds three texts with such letters, but RP_TMP14.DBF has no column for name or
    // o_corp. Only oper_id may therefore be named for the report, and the name for its CFP form.
    site.db().execute("UPDATE foodinsp SET name = ?, o_corp = ?, oper_id = 'Ł7'", {name, name});
    site.db().insert("fei_report", CfpRecord{.rptnumber = header.rptnumber, .estab = diner.estab, .name = name});
    const QString sent = site.root.filePath("sent_texts.txt");
    site.user.expect_question("download/upload system files", Answer::ok);
    site.user.expect_message(incoming("name"));
    site.user.expect_message(
        "Some texts of your records hold characters that the central office's files cannot carry. Each such "
        "character was sent as \"?\"; your records keep them whole.\n\n"
        "The value \"Ł7\" in the field oper_id of the Food & Beverage report KR14261001 holds \"Ł\", which files in "
        "code page 1252 (Western European) cannot carry.\n"
        "The value \"" +
        name + "\" in the field name of the CFP form of the Food & Beverage report KR14261001 holds \"ŁŹ\"");
    site.user.expect_message("Download Completed.");
    file_transfer(site);

    // Two orders make two rows with the same operator, yet the box and the list name the report's
    // field once, as the last check counts.
    EXPECT_EQ(peer_rows(out("RP_TMP14.DBF"), "order_num oper"), QStringList({"1|?7", "2|?7"}));
    for (const char* file : {"CFP14.DBF", "CFPTMP14.DBF"})
        EXPECT_EQ(peer_rows(out(file), "name"), QStringList{"?ÓD? PIEROGI BAR"}) << file;
    // Only the files get question marks: the database keeps the letters, and the report is marked
    // as sent all the same.
    EXPECT_EQ(lines(site.db(), "SELECT name, o_corp, oper_id, trans FROM foodinsp"),
              QStringList{name + '|' + name + "|Ł7|true"});
    EXPECT_EQ(site.db().texts("SELECT name FROM fei_report"), QStringList{name});
    const QString listed = QString::fromUtf8(read_file(sent));
    for (const QString line : {"field oper_id of the Food & Beverage report KR14261001 holds", //
                               "field name of the CFP form of the Food & Beverage report KR14261001 holds"})
        EXPECT_EQ(listed.count(line), 1) << listed;
}

// Most texts beyond ASCII are letters of code page 1252, which leave as they are and need no word.
TEST_F(Transfer, SendsTheCharactersThatItsFilesCarryAsTheyAreWithoutAWord)
{
    const InspectionHeader header = site.add_report(KindId::food, diner, {}, {{.order_num = "1"}});
    site.db().execute("UPDATE foodinsp SET oper_id = 'É7'");
    site.db().insert("fei_report",
                     CfpRecord{.rptnumber = header.rptnumber, .estab = diner.estab, .name = "Café Ñandú"});
    // Called without a warning, so a box about these letters would be one that the script does not
    // expect.
    transfer();

    EXPECT_EQ(peer_rows(out("RP_TMP14.DBF"), "order_num oper"), QStringList{"1|É7"});
    EXPECT_EQ(peer_rows(out("CFP14.DBF"), "name"), QStringList{"Café Ñandú"});
    EXPECT_FALSE(QFile::exists(site.root.filePath("sent_texts.txt")));
}

TEST_F(Transfer, TheNextStartClearsWhatACutLeftAndTellsOfTheListOfATransferThatWasDone)
{
    site.db().execute("UPDATE fblcnty SET selected = cnty_code = '01'");
    const QString long_name = "Hidden Meadow Family Restaurant Inn";
    office_licences(QString("[dict(estab='0000001', cnty_code='01', state='ZV', name='%1')]").arg(long_name));
    const QString list = in("incoming_texts.txt");
    // Cuts the work just before a file is renamed to a path that `here` accepts. The assertion
    // makes sure that a cut took place; without it a predicate that matches nothing would let the
    // test pass on a finished transfer.
    const auto cut_before = [&](const std::function<bool(const QString&)>& here, const QString& name) {
        ASSERT_TRUE(cut_off_before_naming(site.failing_disk, here, [&] { exchange_files(site); })) << name;
    };
    // A file being written ends in .tmp and one that waits for the commit in .pending. After a
    // start neither kind may be left anywhere under the root.
    const auto leftovers = [&] {
        QStringList found;
        for (QDirIterator entries(site.root.path(), QDir::Files, QDirIterator::Subdirectories); entries.hasNext();) {
            if (const QString name = entries.next(); name.endsWith(".tmp") || name.endsWith(".pending"))
                found << name;
        }
        return found;
    };

    // Before the commit, as a file is put under its pending name: the work was taken back, and so are its files.
    add_food_report();
    const QStringList files_before = file_names(out(""));
    // One file of the reports, one of the forms and the office's list, so the cut falls at
    // different points before the commit. Each time the report stays unsent and serves again in
    // the next round.
    for (const QString name : {"RP_TMP14.DBF", "CFP14.DBF", "incoming_texts.txt"}) {
        const QStringList before = everything();
        cut_before([&](const QString& to) { return to.contains(name + '.') && to.endsWith(".pending"); }, name);
        EXPECT_FALSE(leftovers().isEmpty()) << name;
        finish_cut_exchanges(site);
        EXPECT_EQ(leftovers(), QStringList()) << name;
        EXPECT_TRUE(everything() == before) << name;
        EXPECT_EQ(file_names(out("")), files_before) << name;
        EXPECT_FALSE(QFile::exists(list)) << name;
    }

    // After it: the reports were sent and the office's licences loaded, so the start puts the files in place and
    // names the list.
    cut_before([](const QString& to) { return to.endsWith("LICTMP14.DBF"); }, "LICTMP14.DBF");
    // Marked as sent although CFP14.DBF is not there yet: after the commit the files take their
    // names one by one, and the cut fell between them. The rows are still whole in the pending
    // files, from which the start finishes the job.
    EXPECT_EQ(site.count("foodinsp", "NOT trans"), 0);
    EXPECT_EQ(peer_rows(out("RP_TMP14.DBF"), "rptnumber"), QStringList{"KR14261001"});
    EXPECT_FALSE(QFile::exists(out("CFP14.DBF")));
    site.user.expect_message("The files of your last transfer are now in place in " +
                             QDir::toNativeSeparators(QDir::cleanPath(out(""))) +
                             ". They hold the records that your database counts as sent.");
    site.user.expect_message("Korvane ended before it could tell you of these texts, although its work was done:\n\n"
                             "Texts of the central office's files that the transfer of 06/15/2026 did not keep as "
                             "they stand. A text too long for its field keeps its first characters; a license goes "
                             "back to the office with \"?\" for a character that code page 1252 lacks.\n\nThey are "
                             "listed in " +
                             list + '.');
    // Two boxes were queued, first for the files and then for the list, which was named in no box
    // before the cut.
    finish_cut_exchanges(site);
    EXPECT_TRUE(QString::fromUtf8(read_file(list)).contains("Its whole text:\r\n    " + long_name + "\r\n"));
    EXPECT_EQ(peer_rows(out("RP_TMP14.DBF"), "rptnumber") + peer_rows(out("CFP14.DBF"), "rptnumber"),
              QStringList(2, "KR14261001"));
    EXPECT_EQ(leftovers(), QStringList());
    finish_cut_exchanges(site); // told once
}

// The database keeps the token of the last work only: files of a committed transfer that wait for their names, in a
// download folder that a start could not reach, must not be taken for work taken back once later work leaves its own.
TEST_F(Transfer, FilesThatWaitForTheirNamesOutliveTheTokenOfLaterWork)
{
    add_food_report();
    // The path must end in the final name. A pending file's path goes on after it, so the
    // predicate lets the pending files be written and stops at the first rename after the commit.
    ASSERT_TRUE(cut_off_before_naming(
        site.failing_disk, [](const QString& to) { return to.endsWith("RP_TMP14.DBF"); },
        [&] { exchange_files(site); }));
    ASSERT_EQ(site.count("foodinsp", "NOT trans"), 0);

    const QString download = site.root.filePath("download"), away = site.root.filePath("away");
    // A small piece of other work that follows the same steps as an exchange: stage the list, mark
    // it inside the transaction, and finish once that is committed. Marking puts a new token in
    // the database, so the token of the cut transfer is no longer there.
    const auto later_work = [&] {
        CommittedLists lists(site);
        ASSERT_EQ(lists.stage(site.root.filePath("imported_texts.txt"), "Texts"), std::nullopt);
        site.db().transaction([&] { lists.mark(site.db()); });
        ASSERT_EQ(lists.finish(), std::nullopt);
    };
    // With the folder renamed, the start sees no pending files there, as with a network folder
    // that is not connected.
    ASSERT_TRUE(QDir().rename(download, away));
    finish_cut_exchanges(site); // which cannot reach them
    // Done while the folder is away, so the database forgets the token that the waiting files
    // bear. They can be recognised as committed only if that token was noted elsewhere.
    later_work();
    ASSERT_TRUE(QDir().rename(away, download));
    later_work(); // which can, and leaves them to the start

    // The box shows that the files were taken for finished work. Had they been taken for work that
    // was undone, the start would have removed them and the report, already marked as sent, would
    // be lost.
    site.user.expect_message("The files of your last transfer are now in place");
    finish_cut_exchanges(site);
    EXPECT_EQ(peer_rows(out("RP_TMP14.DBF"), "rptnumber"), QStringList{"KR14261001"});
    EXPECT_EQ(file_names(download).filter(".pending"), QStringList());
    // Once they are, the earlier token is let go, and a start has nothing more to do.
    EXPECT_FALSE(QFile::exists(site.root.filePath("committed_tokens.txt")));
    finish_cut_exchanges(site);
}

// A transfer names its lists one after the other, and tells of them afterwards: a cut between the two lists, or after
// both before the user was told of them, must leave neither untold.
TEST_F(Transfer, TheNextStartTellsOfEveryListOfATransferCutBeforeItToldOfThem)
{
    site.db().execute("UPDATE fblcnty SET selected = cnty_code = '01'");
    office_licences("[dict(estab='0000001', name='Łódź', cnty_code='01', state='ZV')]", "cp1250");
    const QString incoming = in("incoming_texts.txt");
    const QString sent = site.root.filePath("sent_texts.txt");

    // The first round cuts between the renames of the two lists. The second lets the exchange
    // finish and ends before the user hears of it. The start has to tell the same in both.
    for (const bool between_lists : {true, false}) {
        add_food_report();
        // Limited to unsent reports, so that the second round leaves the report of the first
        // alone.
        site.db().execute("UPDATE foodinsp SET oper_id = 'Ł7' WHERE NOT trans");
        if (between_lists) {
            ASSERT_TRUE(cut_off_before_naming(
                site.failing_disk, [&](const QString& to) { return to == sent; }, [&] { exchange_files(site); }));
        } else {
            // The predicate accepts no name, so the disk cuts nothing and the work ends by itself.
            // For that reason the result is not asserted here.
            cut_off_before_naming(
                site.failing_disk, [](const QString&) { return false; },
                [&] {
                    // The result of the exchange is what the boxes would be made from. _exit ends
                    // the process at once without running destructors, so nothing that this object
                    // might do at its end can happen either.
                    const Exchanged untold = exchange_files(site);
                    _exit(0); // before the messages, as a program that is cut off there
                });
        }
        // The work was committed in both rounds, so what the start has to do is tell and not undo.
        EXPECT_EQ(site.count("foodinsp", "NOT trans"), 0) << between_lists;
        site.user.expect_message("The files of your last transfer are now in place");
        site.user.expect_message("Texts of the central office's files that the transfer of 06/15/2026");
        site.user.expect_message(
            "Texts of your records that the transfer of 06/15/2026 10:30 sent to the central office");
        finish_cut_exchanges(site);
        EXPECT_TRUE(QString::fromUtf8(read_file(incoming)).contains("field name of the licensed establishment"));
        EXPECT_TRUE(QString::fromUtf8(read_file(sent)).contains("field oper_id of the Food & Beverage report"));
        finish_cut_exchanges(site); // told once
    }
}

// A list whose box was answered before the program ended is not told of again as though nobody had.
TEST_F(Transfer, TheNextStartTellsOnlyOfTheListsWhoseBoxesWereNotAnswered)
{
    site.db().execute("UPDATE fblcnty SET selected = cnty_code = '01'");
    office_licences("[dict(estab='0000001', name='Łódź', cnty_code='01', state='ZV')]", "cp1250");
    struct Case {
        const char* cut_at;
        bool sent_list_told; ///< When the program ended.
    };
    // The first case ends at the box about the user's own records, which thus stays unanswered.
    // The second ends one box later, when that one was answered. The office's list was answered in
    // both, so the start may not name it again.
    for (const Case& c : {Case{"Some texts of your records", false}, {"Download Completed.", true}}) {
        add_food_report();
        site.db().execute("UPDATE foodinsp SET oper_id = 'Ł7' WHERE NOT trans");
        cut_off_before_naming(
            site.failing_disk, [](const QString&) { return false; },
            [&] {
                // The cut program has its own user, who plays the boxes up to the cut. The
                // expectations for the start are queued on site.user only afterwards, so the two
                // runs cannot use up each other's.
                CutOffAt user(c.cut_at);
                user.expect_question("download/upload system files", Answer::ok);
                user.expect_message("The central office's files hold texts");
                if (c.sent_list_told)
                    user.expect_message("Some texts of your records");
                // A second installation on the same folder, with the same clock, desktop and disk
                // but the other user. It stands for the program that is ended, while `site` is the
                // one that starts next.
                Installation cut(site.folder(), {site.fixed_clock, site.fake_desktop, site.failing_disk, user});
                file_transfer(cut);
            });
        ASSERT_EQ(site.count("foodinsp", "NOT trans"), 0) << c.cut_at;
        site.user.expect_message("The files of your last transfer are now in place");
        if (!c.sent_list_told)
            site.user.expect_message(
                "Texts of your records that the transfer of 06/15/2026 10:30 sent to the central office");
        finish_cut_exchanges(site);
        // Checked in each round, so a box that did not come is reported with its case and is not
        // made up for by the next round.
        EXPECT_TRUE(site.user.all_seen()) << c.cut_at;
        EXPECT_TRUE(QString::fromUtf8(read_file(site.root.filePath("sent_texts.txt"))).contains("oper_id"));
    }
}

// Files of the download folder that cannot take their names hold sent records that the office does not find: the
// transfer ends saying so and what to do about the folder, and refuses the next until they have their names.
TEST_F(Transfer, FilesThatCannotTakeTheirNamesEndTheTransferWithWhatToDoAboutTheFolder)
{
    add_food_report();
    // A folder with the file's own name: the pending file can be written beside it, but the rename
    // onto it fails after the commit.
    const QString blocked = out("CFP14.DBF");
    ASSERT_TRUE(QDir().mkdir(blocked)); // in the way of the file's name
    const QString advice = "Please make sure that the download folder " +
                           QDir::toNativeSeparators(QDir::cleanPath(out(""))) +
                           " can be written to: that it is not read-only or full, and that your account may change "
                           "its files. If it lies on the network, ask whoever looks after it.";
    site.user.expect_question("download/upload system files", Answer::ok);
    // The last word, with no "Download Completed." after it.
    site.user.expect_message(".pending.\n\nKorvane puts each in its place at its next start, and before the next "
                             "transfer. Until then the central office does not find these records.\n\n" +
                             advice +
                             "\n\nRemember to do a \"Database Backup\" from the \"File\" menu to save your database.");
    file_transfer(site);
    // The work is committed and stays so. The trouble concerns the names of the files only, hence
    // the advice in place of a refusal.
    EXPECT_EQ(site.count("foodinsp", "NOT trans"), 0);

    // A second report gives the next transfer something to send. It must not be sent, since its
    // rows are added to a CFP14.DBF that does not have the first report yet.
    add_food_report();
    failing_transfer(".pending, and this transfer builds on it.\n\n" + advice +
                     "\n\nThe transfer was not completed. Your database is unchanged, and the download "
                     "folder holds only what earlier transfers put there. Once the folder takes the files of "
                     "the last transfer, the next transfer puts them in place and sends your records.");

    // With the way free, one transfer does both: it gives the waiting files their names and then
    // adds the new report, so each file holds the two reports once and in its usual order.
    ASSERT_TRUE(QDir().rmdir(blocked));
    transfer();
    EXPECT_EQ(peer_rows(out("CFP14.DBF"), "rptnumber"), QStringList({"KR14261001", "KR14261002"}));
    EXPECT_EQ(peer_rows(out("RP_TMP14.DBF"), "rptnumber"), QStringList({"KR14261002", "KR14261001"}));
}

// The office's files are found whatever their letter case; of two names that differ only in it, one is read and the
// user is told which was not.
TEST_F(Transfer, NamesTheOfficesFileThatItLeftUnreadBesideANamesake)
{
    site.db().execute("UPDATE fblcnty SET selected = cnty_code = '01'");
    office_licences("[dict(estab='0000001', cnty_code='01', state='ZV', name='Unread')]");
    // The first file is moved to a name in capitals and a second is written in small letters. The
    // names in the rows, Unread and Read, tell which of them was loaded.
    ASSERT_TRUE(QFile::rename(in("field_dl.dbf"), in("FIELD_DL.DBF")));
    office_licences("[dict(estab='0000001', cnty_code='01', state='ZV', name='Read')]");
    transfer("The upload folder " + QDir::toNativeSeparators(QDir::cleanPath(in(""))) +
             " holds files of the central office whose names differ only in letter case:\n\nKorvane read "
             "field_dl.dbf and left FIELD_DL.DBF unread.\n\nPlease remove the files that the office did not send "
             "last, so that the next transfer reads the office's newest ones.");
    EXPECT_EQ(site.db().texts("SELECT name FROM licenz"), QStringList{"Read"});
}

// Every file that an exchange declares is put in place by the start if its work committed and taken away if not, and
// no other can be written, since no start would know it.
TEST(CommittedFiles, TheStartFinishesOrTakesBackEveryDeclaredFileAndNoOtherCanBeWritten)
{
    TestInstallation site;
    // Two tokens that stand for two pieces of work. The first is put in user_version, where the
    // database keeps the token of its last committed work; the second is known nowhere, so its
    // files count as undone.
    constexpr int committed = 0x1234, taken_back = 0x5678;
    site.db().execute(QString("PRAGMA user_version = %1").arg(committed));
    QStringList declared;
    for (const CommittedFiles& place : committed_files(site)) {
        make_folder(place.folder);
        for (const QString& name : place.names) {
            const QString path = QDir(place.folder).filePath(name);
            // The pending name is the path, the token as eight hexadecimal digits and the ending,
            // such as RP_TMP14.DBF.00001234.pending. Every declared file gets one pending file of
            // each kind, so the start has to tell them apart by the token alone.
            write_file(site.disk(), QString("%1.%2.pending").arg(path).arg(committed, 8, 16, QChar(u'0')),
                       "Done " + name.toUtf8());
            write_file(site.disk(), QString("%1.%2.pending").arg(path).arg(taken_back, 8, 16, QChar(u'0')),
                       "Taken back");
            declared << path;
        }
    }
    // Holds the declaration against the names that the exchanges write. Each must be declared in
    // exactly one folder; the leading slash keeps CFP14.DBF from matching part of a longer name.
    for (const QString name : {"incoming_texts.txt", "sent_texts.txt", "imported_texts.txt", "exported_texts.txt",
                               "RP_TMP14.DBF", "LICTMP14.DBF", "CFPTMP14.DBF", "CFP14.DBF"})
        EXPECT_EQ(declared.filter('/' + name).size(), 1) << name;

    // Lets the messages of the start pass, since this test looks at the files only.
    struct : ScriptedPrompts {
        void message(const QString&, const QString&, Severity) override {}
    } user;
    Installation start(site.folder(), {site.fixed_clock, site.fake_desktop, site.failing_disk, user});
    finish_cut_exchanges(start);
    // "Done" in the file shows that the committed version was taken, and the pattern "name.*" that
    // neither pending file was left beside it.
    for (const QString& path : declared) {
        EXPECT_EQ(read_file(path), "Done " + QFileInfo(path).fileName().toUtf8()) << path;
        EXPECT_EQ(file_names(QFileInfo(path).path(), QFileInfo(path).fileName() + ".*"), QStringList()) << path;
    }

    // Staging is where an undeclared path is refused, before any work is marked, both for a list
    // and for a file that is already written.
    CommittedLists lists(site);
    EXPECT_THROW(lists.stage(site.root.filePath("other_texts.txt"), "Texts"), Failure);
    EXPECT_THROW(lists.stage_written(site.root.filePath("download/OTHER14.DBF")), Failure);
}

// Each text that leaves changed is named where the user finds it: in its list, in the list's pending file while that
// cannot take its name, or, where no list can be written, in the box itself. No list is lost to a later transfer's.
TEST_F(Transfer, NamesEveryTextThatLeavesChangedWhereverItsListCannotBePut)
{
    site.db().execute("UPDATE fblcnty SET selected = cnty_code = '01'");
    office_licences("[dict(estab='0000001', name='Łódź', cnty_code='01', state='ZV')]", "cp1250");
    const QString incoming = in("incoming_texts.txt");
    const QString sent = site.root.filePath("sent_texts.txt");
    // The box names five records and then counts the others, so seven give "And 2 more."
    constexpr int reports = 7; // more than the box shows
    // Returns the numbers before the transfer marks the reports; afterwards the new ones could no
    // longer be told from the old.
    const auto reports_with_foreign_texts = [&] {
        for (int report = 0; report < reports; ++report)
            site.add_report(KindId::food, diner);
        site.db().execute("UPDATE foodinsp SET oper_id = 'Ł7' WHERE NOT trans");
        return site.db().texts("SELECT rptnumber FROM foodinsp WHERE NOT trans");
    };
    // The entry as the list and the details hold it, with the whole text on a line of its own. It
    // is counted later, so its wording has to match exactly.
    const auto whole = [](const QString& number) {
        return "The field oper_id of the Food & Beverage report " + number +
               " holds \"Ł\", which files in code page 1252 (Western European) cannot carry. Its whole text:\n    Ł7";
    };
    const auto expect_transfer = [&](const QString& incoming_box, const QString& sent_box) {
        site.user.expect_question("download/upload system files", Answer::ok);
        site.user.expect_message(incoming_box);
        site.user.expect_message(sent_box);
        site.user.expect_message("Download Completed.");
        file_transfer(site);
    };
    const auto pending_sent = [&] { return file_names(site.root.path(), "sent_texts.txt.*.pending"); };

    // Its name refused after the commit: the list stays whole in its pending file, and the other list is in place.
    QStringList numbers = reports_with_foreign_texts();
    // Refuses the final name only. The pending name is longer and so not equal to `sent`, which
    // lets the list be written and fail just at the last step, after the commit.
    site.failing_disk.before_replacing = [&](const QString& to) {
        if (to == sent)
            throw Failure("Input/output error.");
    };
    // The expected path stops after "sent_texts.txt." because the token that follows differs from
    // one transfer to the next.
    expect_transfer("All are listed with their whole texts in " + incoming + '.',
                    "And 2 more.\n\nThe file " + sent + " cannot be written: Input/output error. All are listed in " +
                        site.root.filePath("sent_texts.txt."));
    site.failing_disk.before_replacing = nullptr;
    ASSERT_EQ(pending_sent().size(), 1);
    EXPECT_FALSE(QFile::exists(sent));
    for (const QString& number : numbers)
        EXPECT_TRUE(QString::fromUtf8(read_file(site.root.filePath(pending_sent()[0]))).contains(number)) << number;
    finish_cut_exchanges(site); // which names it without a word, since the box said where it lay

    EXPECT_EQ(pending_sent(), QStringList());
    for (const QString& number : numbers)
        EXPECT_TRUE(QString::fromUtf8(read_file(sent)).contains(number)) << number;

    // A later transfer's list goes above one that still waits for its name, which the start then leaves be; each
    // heading names the moment of its transfer.
    const QStringList first = numbers;
    const QStringList earlier = reports_with_foreign_texts();
    // An hour passes before each further transfer, so the headings read 10:30, 11:30 and 12:30 and
    // show which list came from which.
    site.fixed_clock.moment = site.fixed_clock.moment.addSecs(60 * 60);
    site.failing_disk.before_replacing = [&](const QString& to) {
        if (to == sent)
            throw Failure("Input/output error.");
    };
    expect_transfer("All are listed with their whole texts in " + incoming + '.', "Input/output error.");
    site.failing_disk.before_replacing = nullptr;
    numbers = reports_with_foreign_texts();
    site.fixed_clock.moment = site.fixed_clock.moment.addSecs(60 * 60);
    // The disk works again for this third transfer while the list of the second still waits. The
    // new list must take that one in below itself; if it only replaced the file, the seven reports
    // of the second would be named nowhere.
    expect_transfer("All are listed with their whole texts in " + incoming + '.', "All are listed in " + sent + '.');
    finish_cut_exchanges(site);
    EXPECT_EQ(pending_sent(), QStringList());
    const QStringList lists = listed_lists(sent);
    // Stops here if there are not three, since the loop reads three elements.
    ASSERT_EQ(lists.size(), 3) << lists.join("\n=\n");
    const QString heading = "Texts of your records that the transfer of 06/15/2026 %1 sent to the central office";
    for (const auto& [list, moment, reports] :
         {std::tuple{lists[0], "12:30", numbers}, {lists[1], "11:30", earlier}, {lists[2], "10:30", first}}) {
        // The newest list stands first. Each number is counted once within its own list, so lists
        // that were mixed up or added twice would be found.
        EXPECT_TRUE(list.startsWith(heading.arg(moment))) << list;
        for (const QString& number : reports)
            EXPECT_EQ(list.count(whole(number)), 1) << moment << ' ' << number;
    }

    // Not written at all: the box holds them all, and the other list tells its own trouble.
    numbers = reports_with_foreign_texts();
    QStringList all_sent;
    for (const QString& number : numbers)
        all_sent << whole(number) + '\n';
    // This time names that begin with "sent_texts.txt." are refused, which are the pending ones.
    // No list can be written at all, so the box itself has to carry all seven texts.
    site.failing_disk.before_replacing = [&](const QString& to) {
        if (to.startsWith(sent + '.'))
            throw Failure("No space left on device.");
    };
    const QByteArray before = read_file(sent);
    expect_transfer("All are listed with their whole texts in " + incoming + '.',
                    "They could not be listed in a file: The file " + sent +
                        " cannot be written: No space left on device. All are named in the details of this message. "
                        "The file " +
                        sent + " holds only the lists of earlier transfers.\n\n" + all_sent.join(u'\n'));
    site.failing_disk.before_replacing = nullptr;
    EXPECT_EQ(pending_sent(), QStringList());
    // The file on the disk speaks of the three earlier transfers only and must stay as it was,
    // which the box also says.
    EXPECT_EQ(read_file(sent), before) << "whose headings name earlier transfers";

    // The part below needs a folder that refuses writes. It stands last so that the parts above
    // run on every platform.
    SKIP_UNLESS_OFFERED(Offer::unwritable_folders);
    reports_with_foreign_texts();
    // The upload folder can still be read, so the office's licences are loaded and only the list
    // cannot be put there. The box therefore sends the user to the office's files for the whole
    // texts and repeats them in its details.
    const UnwritableFolder locked(in(""));
    expect_transfer(
        "They could not be listed in a file: The file " + incoming + " cannot be written: " + locked.refusal() +
            " All are named in the details of this message. The file " + incoming +
            " still holds the list of an earlier transfer. The office's files in " + QDir::toNativeSeparators(in("")) +
            " hold them until it replaces them. A text too long for its field keeps its first "
            "characters, and a license goes back to the office with \"?\" for a character that code page "
            "1252 lacks. Please ask the central office to correct these records.\n\nfield_dl.dbf, row 1: "
            "the field name of the licensed establishment 0000001",
        "All are listed in " + sent + '.');
}

TEST_F(Transfer, KeepsTheDirectoryRatherThanLeaveItEmpty)
{
    const QStringList before = contents(site.db(), {"licenz", "l_type"});
    // The empty county matches no row, so none is selected. County 02 is selected, but the
    // office's file has no licence in it. Both loads would leave nothing, hence a warning and the
    // old directory.
    for (const auto& [county, warning] : {std::pair{"", "No working county"}, {"02", "sent no licenses"}}) {
        add_food_report();
        site.db().execute("UPDATE fblcnty SET selected = cnty_code = ?", {county});
        transfer(warning);
        EXPECT_EQ(contents(site.db(), {"licenz", "l_type"}), before);
    }
    // Both reports were delivered, so keeping the directory does not hold the reports back.
    EXPECT_EQ(peer_rows(out("RP_TMP14.DBF"), "rptnumber").size(), 2);
}

TEST_F(Transfer, TheScreenUploadsThePdfsTransfersAndLogs)
{
    // A second log, apart from log.log, that gets a line for a finished transfer.
    site.settings().transfer_log = site.root.filePath("transfer.csv");
    // The comma in the name shows that the log puts quotation marks around it, without which the
    // line would have one field too many.
    update_setup(site.db(), {{"insp", "Berg, Ola"}});
    transfer();
    // The county name follows pdf_dir directly, so that setting must end in a separator.
    const QString archive = site.setup().pdf_dir + diner.cnty_name + "/Ashgrove";
    make_folder(archive);
    write_file(site.disk(), archive + "/F1.pdf", "report");

    // Without its download folder the screen counts as not connected and keeps the button off.
    // Making the folder is not enough: the connection is judged again when the user clicks the
    // check.
    QDir(out("")).removeRecursively();
    FileTransfer screen(site, "11.0.1");
    bool closed = false;
    QObject::connect(&screen, &Screen::finished, [&] { closed = true; });
    show(screen);
    EXPECT_TRUE(shows(screen, "System NOT connected!!"));
    EXPECT_FALSE(is_enabled(screen, "Transfer Files Now..."));
    make_folder(out(""));
    click(screen, "Check Connection");

    site.user.expect_question("export your PDF files", Answer::yes);
    site.user.expect_message("1 PDF File(s) successfully uploaded.");
    site.user.expect_question("download/upload system files", Answer::ok);
    site.user.expect_message("Download Completed.");
    click(screen, "Transfer Files Now...");
    EXPECT_TRUE(closed);
    // Each entry begins with the line break, so the file starts with an empty line and has no
    // break at its end. The fourth value is 0 for the transfer made first and 1 for the one that
    // followed the upload of one PDF.
    EXPECT_EQ(read_file(site.settings().transfer_log),
              "\n1.0.18,\"Berg, Ola\",KR14,0,06/15/26\n1.0.18,\"Berg, Ola\",KR14,1,06/15/26");
    EXPECT_TRUE(log().contains("Version: 11.0.1") && log().contains("Last Transfer Date: 06/15/26\n")) << log();
}

TEST_F(Transfer, ALocalAgencysPageTransfersNothing)
{
    update_setup(site.db(), {{"agcytype", "Local"}});
    SetupScreen screen(site);
    bool closed = false;
    QObject::connect(&screen, &Screen::finished, [&] { closed = true; });
    show(screen);
    click(screen, "File Transfer");
    // The question about the PDF files is still asked, but none about system files is queued. A
    // local agency thus passes through the sequence, is logged and has its download folder left
    // empty.
    site.user.expect_question("export your PDF files", Answer::no);
    click(screen, "Transfer Files Now...");
    EXPECT_TRUE(closed);
    EXPECT_EQ(file_names(out("")), QStringList());
    EXPECT_TRUE(log().contains("Version: 1.0.18")) << log();
}

TEST(PdfUpload, CopiesWhatIsNewAndWholeAndReplacesNothing)
{
    TestInstallation site;
    const QString county = site.add_licensed({.city = "ASHGROVE"}).cnty_name;
    // The same city in other letters. Both licences lead to one folder, whose files must be taken
    // once.
    site.add_licensed({.city = "ashgrove"});
    // A city whose name would climb out of the county's folder. The separator is replaced, so its
    // files are looked for in "../up" written as ".._up", below the county like the others.
    site.add_non_licensed({.city = "../up"});
    // The folder names are written in capitals on one side and in small letters on the other, so
    // the upload has to match them whatever their letter case.
    const QString from = site.setup().pdf_dir + county.toUpper(), to = site.setup().pdf_updir + county.toLower();
    // Only a.PDF and b.pdf are to be copied. held.pdf is there already as HELD.pdf, note.txt is no
    // PDF, and Gone is no city of the directory. The two .tmp files play the remains of a copy
    // that was cut off.
    for (const QString& path :
         QStringList{from + "/Ashgrove/a.PDF", from + "/Ashgrove/held.pdf", from + "/Ashgrove/note.txt",
                     from + "/.._up/b.pdf", from + "/Gone/c.pdf", to + "/ashgrove/HELD.pdf", to + "/ashgrove/a.PDF.tmp",
                     to + "/ashgrove/held.pdf.1a2b.tmp"}) {
        make_folder(QFileInfo(path).path());
        // Each file holds its own path, so its content later tells where it came from.
        write_file(site.disk(), path, path.toUtf8());
    }

    // Two steps are enough to write and rename one file, so the first copy succeeds and the second
    // fails. That gives one uploaded and one not in the same run.
    site.failing_disk.fail_after(2);
    site.user.expect_message("1 PDF File(s) successfully uploaded.\n\n1 could not be uploaded");
    pdf_upload(site);
    site.failing_disk.recover();
    // The next run copies only the file that failed, and the one after it finds nothing new.
    for (const QString count : {"1", "0"}) {
        site.user.expect_message(count + " PDF File(s) successfully uploaded.");
        pdf_upload(site);
    }
    // Names that begin with a dot are hidden on Unix, so .._up would be absent from the list
    // without QDir::Hidden.
    EXPECT_EQ(QDir(to).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot), QStringList({".._up", "ashgrove"}));
    EXPECT_EQ(file_names(to + "/.._up"), QStringList{"b.pdf"});
    // The two remains are gone, although the file that one of them belonged to was not copied in
    // these runs.
    EXPECT_EQ(file_names(to + "/ashgrove"), QStringList({"HELD.pdf", "a.PDF"}));
    // A copy of held.pdf would have brought a path that ends in small letters, so this shows that
    // the existing file was not replaced.
    EXPECT_TRUE(read_file(to + "/ashgrove/HELD.pdf").endsWith("HELD.pdf"));
}

TEST(PdfUpload, PassesOverALinkThatLeadsOutOfEitherFolderAndSaysSo)
{
    TestInstallation site;
    const QString county = site.add_licensed({.city = "Ashgrove"}).cnty_name;
    site.add_licensed({.city = "Riverton"});
    const QString elsewhere = site.root.filePath("elsewhere");
    for (const QString& path : {site.setup().pdf_dir + county + "/Ashgrove/a.pdf",
                                site.setup().pdf_dir + county + "/Ashgrove/b.pdf", elsewhere + "/c.pdf"}) {
        make_folder(QFileInfo(path).path());
        write_file(site.disk(), path, "report");
    }
    // One link stands in the upload folder for the whole county and the other in the archive for
    // one city, so both sides of the copy are checked.
    const QString up_link = site.setup().pdf_updir + county, archive_link = site.setup().pdf_dir + county + "/Riverton";
    QFile::link(elsewhere, up_link);
    QFile::link(elsewhere, archive_link);

    const auto refusal = [](const QString& link, const QString& folder) {
        return QDir::toNativeSeparators(link) + " is a link that leads out of the folder " +
               QDir::toNativeSeparators(folder) + ", so it is not used.";
    };
    // Two folders are counted, although two files wait in Ashgrove: what is counted is the refused
    // link and not the files behind it.
    site.user.expect_message(
        "0 PDF File(s) successfully uploaded.\n\nThe files of 2 folder(s) were not uploaded, nor will they be until "
        "this is put right:\n" +
        refusal(up_link, site.setup().pdf_updir) + '\n' + refusal(archive_link, site.setup().pdf_dir));
    pdf_upload(site);
    // Nothing was written through the upload link, which would have put a.pdf and b.pdf here.
    EXPECT_EQ(QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"c.pdf"});
}

TEST(PdfUpload, CountsARefusedCountyLinkAsOneFolderHoweverManyCitiesTheDirectoryHas)
{
    TestInstallation site;
    const QString county = site.add_licensed({.city = "Ashgrove"}).cnty_name;
    // Four cities with the first, all below the one county folder that is a link. Refusing it once
    // for each would give 4 where 1 is expected.
    for (const char* city : {"Riverton", "Cedar Bluff", "Oakvale"})
        site.add_licensed({.city = city});
    const QString elsewhere = site.root.filePath("elsewhere");
    make_folder(elsewhere + "/Ashgrove");
    // A file that would be found through the link, so the 0 in the message means that the link was
    // refused and not that there was nothing to copy.
    write_file(site.disk(), elsewhere + "/Ashgrove/a.pdf", "report");
    const QString link = site.setup().pdf_dir + county;
    QFile::link(elsewhere, link);

    site.user.expect_message("0 PDF File(s) successfully uploaded.\n\nThe files of 1 folder(s) were not uploaded, nor "
                             "will they be until this is put right:\n" +
                             QDir::toNativeSeparators(link) + " is a link");
    pdf_upload(site);
}

TEST(PdfUpload, NamesTheFirstFoldersThatItPassesOverAndAllOfThemInTheDetails)
{
    TestInstallation site;
    // Added ahead of the loop only to learn the county's name. The loop adds City 1 a second time,
    // and its folder must still be counted once.
    const QString county = site.add_licensed({.city = "City 1"}).cnty_name;
    const QString elsewhere = site.root.filePath("elsewhere");
    make_folder(elsewhere);
    const QString heading = "The files of 7 folder(s) were not uploaded, nor will they be until this is put right:";
    QStringList refusals;
    for (int city = 1; city <= 7; ++city) {
        site.add_licensed({.city = QString("City %1").arg(city)});
        const QString link = site.setup().pdf_dir + county + QString("/City %1").arg(city);
        make_folder(QFileInfo(link).path());
        QFile::link(elsewhere, link);
        refusals << QDir::toNativeSeparators(link) + " is a link that leads out of the folder " +
                        QDir::toNativeSeparators(site.setup().pdf_dir) + ", so it is not used.";
    }
    // The box's details follow its text.
    site.user.expect_message("0 PDF File(s) successfully uploaded.\n\n" + heading + '\n' +
                             refusals.mid(0, 5).join(u'\n') + "\nAnd 2 more.\n\n" + heading + '\n' +
                             refusals.join(u'\n'));
    pdf_upload(site);
}

TEST(CentralHistory, AddsEachQualifyingReportOnce)
{
    TestInstallation site;
    // Without the office's lic_insp.dbf the import has to fail rather than count as an import of
    // nothing.
    EXPECT_THROW(ktz_central_data_import(site), Failure);
    // The licences become 0000001 to 0000004 in this order, so 0000001 and 0000004 lie in county
    // 02, 0000002 in 09 and 0000003 in 01. The range of dates that qualifies differs from county
    // to county.
    for (const char* county : {"02", "09", "01", "02"})
        site.add_licensed({.cnty_code = county});
    site.db().execute("UPDATE licenz SET hazard = '' WHERE estab = '0000004'");
    // The dates are days before 2026-06-15 and probe the limits. For county 02, 58 and 1152 days
    // are taken but 57 and 1153 are not; in county 09, 1154 days is still taken and 59 is too new;
    // in county 01, 56 is taken and 1151 is too old. The rows at 99 days fail for other reasons,
    // such as an empty hazard, an unknown licence, an empty number or a kind that is not imported.
    peer_table(site.tables_folder() + "/lic_insp.dbf",
               "rptnumber C(10); estab_no C(7); insp_date D; insptype C(1); ord_type C(1); system C(3)", R"([
        dict(rptnumber=number, estab_no=estab, insp_date=date.fromordinal(date(2026, 6, 15).toordinal() - days),
             insptype='1', ord_type=kind[0], system=kind)
        for number, estab, days, kind in [
            ('B', '1', 1152, 'F'), ('A', '1', 58, 'F'), ('A', '1', 59, 'F'), ('old', '1', 1153, 'F'),
            ('new', '1', 57, 'F'), ('0', '2', 1154, 'F'), ('new2', '2', 59, 'F'), ('county', '3', 99, 'F'),
            ('risk', '4', 99, 'F'), ('unknown', '5', 99, 'F'), ('1111111111', '1', 99, 'F'), ('', '1', 99, 'F'),
            ('kind', '1', 99, 'L'), ('M', '3', 56, 'MHP'), ('old3', '3', 1151, 'MHP')]])");
    // The second run must add nothing. A stands in the file twice as well, with 58 and 59 days,
    // and is also taken once.
    ktz_central_data_import(site);
    ktz_central_data_import(site);

    // The order of the rowids shows that the reports were stored as A, B, 0 and not in the order
    // of the file, where B comes first.
    EXPECT_EQ(site.db().texts("SELECT rptnumber FROM foodinsp ORDER BY rowid"), QStringList({"A", "B", "0"}));
    // The file gives the number 3, which is matched with 0000003, and 56 days before 2026-06-15 is
    // 2026-04-20. Name, city, hazard and county are not in the file and come from the licence.
    EXPECT_EQ(lines(site.db(), "SELECT rptnumber, licennum, inspdate, insptype, name, city, hazard, cnty_code, addr1,"
                               " trans FROM mhrcinsp"),
              QStringList{"M|0000003|2026-04-20|1|Establishment 3|Ashgrove|H|01||false"});
}

} // namespace
} // namespace korvane::test
