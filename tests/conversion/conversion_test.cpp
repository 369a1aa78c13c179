/*
 * Builds a previous generation's tables with a Python script, converts them into a fresh
 * installation, and queries the new database for what arrived. The fixture holds the old folder,
 * the new installation and the conversion screen. Its write_old has to run before a conversion,
 * and start scripts the answers to the dialogs before it clicks. The tests cover a plain
 * conversion, reports that share a number, failures with a second attempt, and work cut off
 * midway. Two tests call the conversion functions directly, since they end the work at a chosen
 * point and not by way of the screen.
 */
#include "companion_programs/conversion/core/conversion.h"
#include "companion_programs/conversion/core/copy_steps.h"
#include "companion_programs/conversion/core/old_database.h"
#include "companion_programs/conversion/ui/conversion_screen.h"
#include "platform/paths.h"
#include "records/archive_path.h"
#include "records/password.h"
#include "records/report_numbers.h"
#include "records/text_lists.h"
#include "report_programs/completed_inspections/ui/data_activity.h"
#include "support/driving.h"
#include "support/folders.h"
#include "support/interruption.h"
#include "support/peers.h"
#include "support/test_installation.h"
#include "system_setup/exchange/cut_exchanges.h"
#include "widgets/rows_view.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace korvane::test {
namespace {

// Gets the folder, the tables' fields, and statements that may change `fields` and `rows` before they are written.
constexpr char write_old_database[] = R"(
import datetime, dbf, json, sys
fields = json.loads(sys.argv[2])
fields['version'] = ['version C(10)']
fields['setup'][0] = 'insp_id N(4,0)'
rows = {
    'version': [dict(version='3.0.3b')],
    'setup': [dict(insp_id=77, insp='Inés Ortega', agcytype='Local', backup_dir='D:\\backup')],
    'rept_num': [dict(rptnumber='0077261040'), dict(rptnumber='0077261007')],
    'licenz': [dict(estab='0000001', name='Café Heron', certi_pers='Mei'), dict(estab='gone')],
    'lodginsp': [dict(rptnumber='0077261007', inspdate=datetime.date(2026, 2, 3), announced_=True, score=12)],
    'food_det': [dict(rptnumber='0077261040', order_num='2-101.11', ord_desc='Long text. ' * 99)],
    'food_ord': [dict(order_num='5-101.11', book_desc='Water', bookmark=True), dict(order_num='2-101.11', book_desc='x')],
    'swpldata': [dict(rptnumber='0077261001', certoper='Olga', ph=7.4, total=0)] * 2,
    'fei_report': [dict(rptnumber='0077261040', status_01a=3, status_19=2, repeat_19=True, status_36=2, status_38=1)],
}
exec(sys.argv[3])
for name, described in fields.items():
    table = dbf.Table(f'{sys.argv[1]}/{name.upper()}.DBF', '; '.join(described), dbf_type='vfp', codepage='cp1252')
    table.open(dbf.READ_WRITE)
    for row in rows.get(name, []):
        table.append()
        dbf.write(table[-1], **row)
        if row.get('estab') == 'gone':
            dbf.delete(table[-1])
    table.close()
)";

// Turns a field of the new schema into a column description for the Python dbf library, such as
// "score N(3,0)" for a number of width 3 without decimals. The name is cut to ten characters, the
// longest that a DBF column name can have, so the old tables have the shortened names that the
// conversion must look for.
QString described(const Field& field)
{
    // The field's type, taken as an integer, picks the entry, so the order here has to follow the
    // order of that enumeration. A type added in its middle would silently shift the later ones.
    // The last two types both become memo columns.
    const QString types[] = {QString("C(%1)").arg(field.width),
                             QString("N(%1,%2)").arg(field.width).arg(field.decimals),
                             "D",
                             "L",
                             "M",
                             "M"};
    return field.name.left(10) + u' ' + types[int(field.type)];
}

// Each test gets a new fixture, so a conversion in one test leaves nothing behind for the next.
// The constructor only makes the folder and a placeholder program; the old tables come from
// write_old, because most tests want them with changes of their own.
struct Conversion : testing::Test {
    Conversion()
    {
        // The script creates its DBF files in this folder but does not make the folder itself.
        make_folder(old.filePath("Tables"));
        write_file(site.disk(), old.filePath("kv.exe"), "");
        // The setting spells the file name in another letter case than the file just written,
        // which makes a difference on a case-sensitive file system.
        site.settings().previous_program = old.filePath("KV.exe");
        // The first test expects the converted setup to accept this password.
        site.settings().initial_password = "HERON";
        show(screen);
    }

    // Writes one old table for each table that the conversion steps read, with columns worked out
    // from the new schema, so a field added to a step appears in the old tables as well. `changes`
    // is Python source that the script executes after its default rows are set; it can replace
    // rows, append to them or delete a table's description. It may be called again in one test to
    // write the tables anew.
    void write_old(const QString& changes = {})
    {
        QJsonObject tables;
        for (const ConversionStep& step : conversion_steps()) {
            QJsonArray fields;
            for (const QString& name : step.fields)
                fields << described(table(step.table).field(name));
            // Inspection form items are not listed among the step's fields, so their columns are
            // added here, three for a slot: slot 19 gives status_19, repeat_19 and cos_19. Other
            // kinds of step loop over an empty vector.
            for (const OldCfpItem& item :
                 step.kind == StepKind::cfp_records ? old_cfp_items() : std::vector<OldCfpItem>())
                fields << "status_" + item.slot + " N(1,0)"
                       << "repeat_" + item.slot + " L"
                       << "cos_" + item.slot + " L";
            // Several steps may read the same table. The first one settles its columns, and the
            // fields of a later one are dropped.
            if (!tables.contains(step.table))
                tables[step.table] = fields;
        }
        // The arguments arrive in the script as sys.argv[1] to [3]: folder, table descriptions,
        // changes. With empty changes its exec does nothing.
        run_python(write_old_database, {old.filePath("Tables"), QJsonDocument(tables).toJson(), changes});
    }

    // Scripts the dialogs that lead to the old folder. The conversion opens them during the click,
    // so the answers have to be in place beforehand.
    void expect_old_folder()
    {
        site.user.expect_question("An older version of this software was found.", Answer::yes);
        site.user.expect_message("Next, you will be asked");
        site.user.expect_folder(old.path());
    }

    // Runs a conversion from the screen into the installation's data folder. A non-empty `message`
    // is a part of the text expected after both folders are chosen, be it a failure or the notice
    // about shared numbers. Call write_old first.
    void start(const QString& message = {})
    {
        expect_old_folder();
        site.user.expect_folder(site.folder() + "/data");
        if (!message.isEmpty())
            site.user.expect_message(message);
        click(screen, "Start Conversion & Import Now...");
    }

    // The screen is constructed with the installation, so it is declared after it; members are
    // destroyed in reverse order, and the screen goes first.
    QTemporaryDir old;
    TestInstallation site;
    ConversionScreen screen{site, "conversion"};
};

} // namespace

// Follows one value of each troublesome sort into the new database: accented text, dates, long
// memos, blanks, renumbered form items and report counters. A second conversion must then be
// turned down.
TEST_F(Conversion, CarriesTheOldDatabaseOverOnce)
{
    write_old();
    // An establishment that is there before the conversion must survive it and keep its place
    // ahead of the converted one.
    site.add_licensed({.estab = "0000009"});
    start();
    ASSERT_TRUE(shows(screen, "Data Conversion Completed!!!"));
    EXPECT_FALSE(is_enabled(screen, "Start Conversion & Import Now..."));

    Database& db = site.db();
    // The old table held two rows, but the one marked as deleted does not come over, so the stored
    // establishment and Café Heron make two.
    EXPECT_EQ(db.texts("SELECT name || certi_person FROM licenz ORDER BY rowid"),
              QStringList({"Establishment 1", "Café HeronMei"}));
    EXPECT_EQ(site.count("lodginsp", "inspdate = '2026-02-03' AND announced_insp AND score = 12"), 1);
    // The script repeats 11 characters 99 times, 1089 in all, so a description cut off at 1000 or
    // fewer would be noticed.
    EXPECT_EQ(site.count("food_det", "length(ord_desc) > 1000"), 1);
    // Both old rows have a description, but only the one with its bookmark set leaves it in the
    // new table.
    EXPECT_EQ(db.texts("SELECT order_num || book_desc FROM food_ord WHERE book_desc <> ''"),
              QStringList{"5-101.11Water"});
    EXPECT_EQ(site.count("swpldata", "ph = 7.4 AND total = 0 AND free IS NULL"), 2) << "a zero stays, a blank stays";
    // The operator's name moves out of the pool row into a table of its own, with one row for each
    // of the two pools.
    EXPECT_EQ(site.count("pool_cpo", "cpo_name = 'Olga'"), 2);
    // Form items change their numbers on the way: old 01a arrives as 02, 19 as 21 together with
    // its repeat mark, and 36 as 38. The old values of 19 and 38 must not stay under their own
    // numbers, hence 0 in status_19 and 2, not 1, in status_38.
    EXPECT_EQ(
        site.count("fei_report", "status_02 = 3 AND status_21 = 2 AND repeat_21 AND status_19 = 0 AND status_38 = 2"),
        1);
    // The copied table must end up with all the indexes that its description lists.
    EXPECT_EQ(site.count("sqlite_schema", "tbl_name = 'food_det' AND type = 'index'"),
              int(table("food_det").indexes().size()));

    // The old inspector number is numeric, so 77 has to be padded to "0077". The old row gives no
    // PDF folder, yet the setup has one afterwards.
    const korvane::Setup setup = site.setup();
    EXPECT_EQ(QStringList({setup.insp_id, setup.insp, setup.backup_dir, setup.pdf_dir}),
              QStringList({"0077", "Inés Ortega", R"(D:\backup)", R"(C:\KV2007_PDF\)"}));
    EXPECT_TRUE(password_matches("HERON", setup.pass));
    // The counter follows the highest old number, 0077261040, although a lower one comes after it
    // in the old table.
    EXPECT_EQ(next_report_number(db, kind(KindId::food)), "0077261041");
    EXPECT_EQ(current_report_numbers(db).last(), "Y007726000");

    // The refusal comes after both folders are chosen, so the same dialogs are scripted again, and
    // the two establishments must not be doubled.
    ConversionScreen again(site, "conversion_wiz");
    expect_old_folder();
    site.user.expect_folder(site.folder() + "/data");
    site.user.expect_message("You have performed a previous conversion.");
    click(again, "Start Conversion & Import Now...");
    EXPECT_EQ(site.count("licenz"), 2);
}

// Reports that the previous generation gave one number, after its numbers were reset by hand: three food reports, two
// of them at one establishment, and two lodging reports at two.
constexpr char shared_numbers[] = R"(
day = datetime.date
def food(estab, inspdate, name=''):
    return dict(rptnumber='0077261005', licennum=estab, inspdate=inspdate, name=name, city='Dayton')
def order(rptnumber, order_num, inspdate, ord_code='1'):
    return dict(rptnumber=rptnumber, order_num=order_num, inspdate=inspdate, ord_code=ord_code)
def form(estab, insp_date, score):
    return dict(rptnumber='0077261005', estab=estab, insp_date=insp_date, score=score)
rows['foodinsp'] = [food('0000001', day(2026, 1, 10), 'Heron'), food('0000001', day(2026, 3, 2), 'Heron'),
                    food('0000002', day(2026, 2, 5), 'Kite')]
rows['food_det'] = [order('0077261005', '1-A', day(2026, 1, 10)), order('0077261005', '2-B', day(2026, 2, 5)),
                    order('0077261005', '3-C', day(2026, 3, 2)), order('0077261005', '1-A', day(2026, 1, 10), '2'),
                    order('0077261005', '9-untold', day(2026, 5, 5))]
rows['fei_report'] = [form('0000002', day(2026, 2, 5), 70), form('0000001', day(2026, 3, 2), 90),
                      form('0000001', day(2026, 1, 10), 80)]
rows['lodginsp'].append(dict(rptnumber='0077261007', licennum='0000003', inspdate=day(2026, 4, 1)))
rows['lodg_det'] = [order('0077261007', 'L-1', day(2026, 2, 3)), order('0077261007', 'L-2', day(2026, 4, 1))]
rows['swplinsp'] = [dict(rptnumber='0077261001', licennum=estab, inspdate=day(2026, 6, 1)) for estab in ('4', '5')]
rows['swpldata'] = [dict(rptnumber='0077261001', estab=estab, insp_date=day(2026, 6, 1)) for estab in ('5', '4', '5')]
)";

// One report keeps a shared number and the others take unused ones from 0077260001 upwards, in the
// order of their rows. Rows in the dependent tables have to follow their own report, and the user
// gets a list of what changed.
TEST_F(Conversion, ReportsThatShareANumberTakeNumbersOfTheirOwnWithTheirRows)
{
    write_old(shared_numbers);
    QTemporaryDir archive;
    site.settings().converted_pdf_dir = archive.path();
    // Both establishments have a PDF under the number. At the first it is that of the later report, which printed over
    // the earlier one's, so that report keeps the number, and the first, at the other establishment, is passed over.
    QStringList pdfs;
    // The paths come from the same function that the program uses, so the files lie where the
    // conversion will look for them. The first path belongs to establishment 0000001 and the
    // second to 0000002, an order that the checks on deletion at the end rely on.
    for (const char* licennum : {"0000001", "0000002"}) {
        InspectionHeader header{.rptnumber = "0077261005", .licennum = licennum, .city = "Dayton"};
        pdfs << archive_path(archive.path(), kind(KindId::food), header);
        make_folder_for(pdfs.back());
        write_file(site.disk(), pdfs.back(), "archived");
    }
    start("Some reports of the previous generation shared their number");
    ASSERT_TRUE(shows(screen, "Data Conversion Completed!!!"));

    Database& db = site.db();
    // Ordering by rowid shows the rows in the order they were stored, which here is the order of
    // the old tables.
    const auto numbered = [&](const QString& sql) { return db.texts(sql + " ORDER BY rowid"); };
    EXPECT_EQ(numbered("SELECT rptnumber || ' ' || licennum || ' ' || inspdate FROM foodinsp"),
              QStringList(
                  {"0077260001 0000001 2026-01-10", "0077261005 0000001 2026-03-02", "0077260002 0000002 2026-02-05"}));
    // The script's orders name no establishment, so the inspection date picks the report: 10
    // January leads to 0077260001, 5 February to 0077260002 and 2 March to the report that keeps
    // 0077261005. The second 1-A differs only in ord_code, and that sends it to the later report.
    EXPECT_EQ(numbered("SELECT rptnumber || ' ' || order_num || ' ' || ord_code FROM food_det"),
              QStringList({"0077260001 1-A 1", "0077260002 2-B 1", "0077261005 3-C 1", "0077261005 1-A 2",
                           "0077261005 9-untold 1"}))
        << "an order carried forward goes with the later report of its establishment; one of no report's day stays "
           "with the report that keeps the number";
    // The forms lie in another order than the reports, so pairing them by position would fail.
    // Establishment and date settle it: score 80 belongs to 10 January and so gets 0077260001.
    EXPECT_EQ(numbered("SELECT rptnumber || ' ' || score FROM fei_report"),
              QStringList({"0077260002 70", "0077261005 90", "0077260001 80"}));
    // Lodging reports draw on numbers of their own, so 0077260001 is given out here although a
    // food report has it too. The first report has no establishment, which leaves the blank at the
    // end of its text.
    EXPECT_EQ(numbered("SELECT rptnumber || ' ' || licennum FROM lodginsp"),
              QStringList({"0077261007 ", "0077260001 0000003"}));
    EXPECT_EQ(numbered("SELECT rptnumber || ' ' || order_num FROM lodg_det"),
              QStringList({"0077261007 L-1", "0077260001 L-2"}));
    // The two pool reports share a date, so only the establishment tells them apart. Establishment
    // 4 comes first among the reports and keeps the number; both pools of 5 move together, and the
    // operator rows move with them.
    for (const char* pools : {"swpldata", "pool_cpo"}) {
        EXPECT_EQ(numbered(QString("SELECT rptnumber || ' ' || estab FROM %1").arg(pools)),
                  QStringList({"0077260001 5", "0077261001 4", "0077260001 5"}))
            << pools;
    }
    EXPECT_EQ(next_report_number(db, kind(KindId::food)), "0077261041") << "the counter goes on as it was";

    const QString list = QString::fromUtf8(read_file(path_below(site.folder(), {renumbered_list})));
    for (const char* line :
         {"1 order under 0077261005 could not be matched to one report by establishment and date, and went with the "
          "Food & Beverage report of establishment 0000001 (Heron) inspected 03/02/2026, now 0077261005.",
          "The Food & Beverage report of establishment 0000002 (Kite) inspected 02/05/2026, 0077261005 before, is now "
          "0077260002.",
          "The Lodging report of establishment 0000003 inspected 04/01/2026, 0077261007 before, is now 0077260001."})
        EXPECT_TRUE(list.contains(line)) << line;

    // Completed Inspections shows the newest of them with its own orders, and deletes it alone with its PDF.
    DataActivity history(site);
    show(history);
    // The three orders are those left under 0077261005, which shows that the screen opened on the
    // report of 2 March.
    EXPECT_EQ(column_texts(find<RowsView>(history, "Issued Orders"), "Order Number"),
              QStringList({"3-C", "1-A", "9-untold"}));
    site.user.expect_question("delete report number 0077261005 and all", Answer::yes);
    click(history, "Delete Report");
    EXPECT_EQ(numbered("SELECT rptnumber || ' ' || order_num FROM food_det"),
              QStringList({"0077260001 1-A", "0077260002 2-B"}));
    // Each of the two tables held three rows and loses the one that belongs to the deleted report.
    EXPECT_EQ(site.count("foodinsp") + site.count("fei_report"), 2 + 2);
    EXPECT_FALSE(QFile::exists(pdfs[0]));
    EXPECT_TRUE(QFile::exists(pdfs[1])) << "the other establishment's PDF under the old number stays";
}

// No folder of converted PDFs is set here, so nothing speaks for the later report and the first
// row keeps the number. A number already used in the new database is different: its report stays
// as it is, and each old report under that number takes a new one.
TEST_F(Conversion, WithoutAnArchivedPdfTheFirstKeepsTheNumberAndAStoredReportKeepsItsOwn)
{
    write_old(shared_numbers);
    // This has to be stored before the conversion, so that both old lodging reports find
    // 0077261007 taken. They become 0077260001 and 0077260002, and L-1 and L-2 go with them while
    // L-9 stays.
    site.add_report(KindId::lodging, site.add_licensed({.estab = "0000009"}, KindId::lodging),
                    {.rptnumber = "0077261007"}, {{.order_num = "L-9"}});
    start("Some reports of the previous generation shared their number");

    Database& db = site.db();
    EXPECT_EQ(db.texts("SELECT rptnumber FROM foodinsp ORDER BY rowid"),
              QStringList({"0077261005", "0077260001", "0077260002"}));
    EXPECT_EQ(db.texts("SELECT rptnumber || ' ' || licennum FROM lodginsp ORDER BY rowid"),
              QStringList({"0077261007 0000009", "0077260001 ", "0077260002 0000003"}));
    EXPECT_EQ(db.texts("SELECT rptnumber || ' ' || order_num FROM lodg_det ORDER BY rowid"),
              QStringList({"0077261007 L-9", "0077260001 L-1", "0077260002 L-2"}));
    // The order whose date fits no report goes with whichever report keeps the number, here the
    // first and not the later one.
    EXPECT_EQ(db.texts("SELECT rptnumber FROM food_det WHERE order_num = '9-untold'"), QStringList{"0077261005"});
}

// The database and the list file cannot be finished in one step. This ends the work between the
// two and checks that the next start completes the list and tells the user.
TEST_F(Conversion, TheListOfNewNumbersIsToldOfAtTheNextStartIfTheProgramEndedBeforeIt)
{
    write_old(shared_numbers);
    const QString list = path_below(site.folder(), {renumbered_list});
    // The work is cut off just before a file gets the name of the list. The conversion function is
    // called directly, with the same dialogs scripted as for the screen.
    ASSERT_TRUE(cut_off_before_naming(
        site.failing_disk, [](const QString& to) { return to.endsWith(renumbered_list); },
        [&] {
            expect_old_folder();
            site.user.expect_folder(site.folder() + "/data");
            convert_previous_generation(site, [](const QString&) {});
        }));
    // At this point the database already counts as converted while the list has not got its name,
    // the state that the next start must recognise.
    EXPECT_TRUE(site.setup().converted);
    EXPECT_FALSE(QFile::exists(list));

    site.user.expect_message("The conversion of the previous generation's database ended before it could tell you of "
                             "the reports that it gave numbers of their own, although its work was done. They are "
                             "listed in " +
                             QDir::toNativeSeparators(list) + '.');
    finish_cut_exchanges(site);
    EXPECT_TRUE(QString::fromUtf8(read_file(list)).contains("0077261005 before, is now 0077260002."));
    finish_cut_exchanges(site); // told once
}

// Runs three damaged databases one after another through the same screen, then a sound one. The
// message must name the cause, and the new database must stay as it was each time.
TEST_F(Conversion, AFailureNamesItsCauseChangesNothingAndCanBeTriedAgain)
{
    // Each pair holds a Python statement that does the damage and a text that the message must
    // contain. The statements drop a whole table, drop the last column of the form table, and give
    // two rows the same value in a primary key, where the second row is the one refused.
    const std::pair<const char*, const char*> cases[] = {
        {"del fields['youth_det']", "youth_det"},
        {"fields['fei_report'].pop()", "COS_56"},
        {"rows['nonlicenz'] = [dict(estab='0000005')] * 2", "Row 2 of the old table nonlicenz"},
    };
    for (const auto& [damage, cause] : cases) {
        write_old(damage);
        start(cause);
        EXPECT_TRUE(shows(screen, "Action Canceled!!!"));
        // This test stores no establishment of its own, so one row would already be a leftover.
        // KR14 is the inspector number that the installation starts with; the old setup would have
        // made it 0077.
        EXPECT_EQ(site.count("licenz"), 0);
        EXPECT_EQ(site.setup().insp_id, "KR14");
    }
    write_old();
    start();
    EXPECT_TRUE(site.setup().converted);
}

// The refusal comes from the new database's folder, not from the old tables. The message must name
// that folder, and the conversion must work once the folder can be written to again.
TEST_F(Conversion, ATablesFolderThatRefusesWritesIsNamedAndChangesNothing)
{
    SKIP_UNLESS_OFFERED(Offer::unwritable_folders);
    write_old();
    {
        // The lock lasts as long as this block. The retry below needs it gone.
        UnwritableFolder locked(site.tables_folder());
        start(QDir::toNativeSeparators(site.tables_folder()));
        EXPECT_TRUE(shows(screen, "Action Canceled!!!"));
    }
    EXPECT_EQ(site.count("licenz"), 0);
    EXPECT_EQ(site.setup().insp_id, "KR14");
    start();
    EXPECT_TRUE(site.setup().converted);
}

// The copy is handed over as a piece of work that can be run and interrupted repeatedly. The
// shared numbers are used so that the renumbering is put to the same test, and the copy is called
// without the screen, so no dialog has to be answered.
TEST_F(Conversion, IsAllOrNothingWhereverItIsCutOff)
{
    write_old(shared_numbers);
    site.settings().initial_password.clear(); // its digest is slow on purpose
    expect_all_or_nothing(site.db(), [&] {
        copy_old_database(site.db(), old.path(), site.settings(), site.today(), [](const QString&) {});
    });
}

// The old database says 3.0.2 where the default rows say 3.0.3b. The refusal comes before the
// folder for the new data is asked for, so only the old folder is scripted.
TEST_F(Conversion, IsRefusedForAnotherBuildOrWithoutThePreviousProgram)
{
    write_old("rows['version'] = [dict(version='3.0.2')]");
    expect_old_folder();
    site.user.expect_message("An out-of-date version");
    click(screen, "Start Conversion & Import Now...");

    // With the default path in place of the fixture's program, no dialog is scripted, and the
    // screen must cancel without asking for anything.
    site.settings().previous_program = Settings().previous_program;
    click(screen, "Start Conversion & Import Now...");
    EXPECT_TRUE(shows(screen, "Action Canceled!!!"));
}

} // namespace korvane::test
