#include "companion_programs/conversion/core/copy_steps.h"
#include "companion_programs/conversion/core/old_database.h"
#include "companion_programs/conversion/ui/conversion_screen.h"
#include "platform/paths.h"
#include "records/password.h"
#include "records/report_numbers.h"
#include "support/driving.h"
#include "support/folders.h"
#include "support/interruption.h"
#include "support/peers.h"
#include "support/test_installation.h"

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

QString described(const Field& field)
{
    const QString types[] = {QString("C(%1)").arg(field.width),
                             QString("N(%1,%2)").arg(field.width).arg(field.decimals),
                             "D",
                             "L",
                             "M",
                             "M"};
    return field.name.left(10) + u' ' + types[int(field.type)];
}

struct Conversion : testing::Test {
    Conversion()
    {
        make_folder(old.filePath("Tables"));
        write_file(site.disk(), old.filePath("kv.exe"), "");
        site.settings().previous_program = old.filePath("KV.exe");
        site.settings().initial_password = "HERON";
        show(screen);
    }

    void write_old(const QString& changes = {})
    {
        QJsonObject tables;
        for (const ConversionStep& step : conversion_steps()) {
            QJsonArray fields;
            for (const QString& name : step.fields)
                fields << described(table(step.table).field(name));
            for (const OldCfpItem& item :
                 step.kind == StepKind::cfp_records ? old_cfp_items() : std::vector<OldCfpItem>())
                fields << "status_" + item.slot + " N(1,0)"
                       << "repeat_" + item.slot + " L"
                       << "cos_" + item.slot + " L";
            if (!tables.contains(step.table))
                tables[step.table] = fields;
        }
        run_python(write_old_database, {old.filePath("Tables"), QJsonDocument(tables).toJson(), changes});
    }

    void expect_old_folder()
    {
        site.user.expect_question("An older version of this software was found.", Answer::yes);
        site.user.expect_message("Next, you will be asked");
        site.user.expect_folder(old.path());
    }

    void start(const QString& message = {})
    {
        expect_old_folder();
        site.user.expect_folder(site.folder() + "/data");
        if (!message.isEmpty())
            site.user.expect_message(message);
        click(screen, "Start Conversion & Import Now...");
    }

    QTemporaryDir old;
    TestInstallation site;
    ConversionScreen screen{site, "conversion"};
};

} // namespace

TEST_F(Conversion, CarriesTheOldDatabaseOverOnce)
{
    write_old();
    site.add_licensed({.estab = "0000009"});
    start();
    ASSERT_TRUE(shows(screen, "Data Conversion Completed!!!"));
    EXPECT_FALSE(is_enabled(screen, "Start Conversion & Import Now..."));

    Database& db = site.db();
    EXPECT_EQ(db.texts("SELECT name || certi_person FROM licenz ORDER BY rowid"),
              QStringList({"Establishment 1", "Café HeronMei"}));
    EXPECT_EQ(site.count("lodginsp", "inspdate = '2026-02-03' AND announced_insp AND score = 12"), 1);
    EXPECT_EQ(site.count("food_det", "length(ord_desc) > 1000"), 1);
    EXPECT_EQ(db.texts("SELECT order_num || book_desc FROM food_ord WHERE book_desc <> ''"),
              QStringList{"5-101.11Water"});
    EXPECT_EQ(site.count("swpldata", "ph = 7.4 AND total = 0 AND free IS NULL"), 2) << "a zero stays, a blank stays";
    EXPECT_EQ(site.count("pool_cpo", "cpo_name = 'Olga'"), 2);
    EXPECT_EQ(
        site.count("fei_report", "status_02 = 3 AND status_21 = 2 AND repeat_21 AND status_19 = 0 AND status_38 = 2"),
        1);
    EXPECT_EQ(site.count("sqlite_schema", "tbl_name = 'food_det' AND type = 'index'"),
              int(table("food_det").indexes().size()));

    const korvane::Setup setup = site.setup();
    EXPECT_EQ(QStringList({setup.insp_id, setup.insp, setup.backup_dir, setup.pdf_dir}),
              QStringList({"0077", "Inés Ortega", R"(D:\backup)", R"(C:\KV2007_PDF\)"}));
    EXPECT_TRUE(password_matches("HERON", setup.pass));
    EXPECT_EQ(next_report_number(db, kind(KindId::food)), "0077261041");
    EXPECT_EQ(current_report_numbers(db).last(), "Y007726000");

    ConversionScreen again(site, "conversion_wiz");
    expect_old_folder();
    site.user.expect_folder(site.folder() + "/data");
    site.user.expect_message("You have performed a previous conversion.");
    click(again, "Start Conversion & Import Now...");
    EXPECT_EQ(site.count("licenz"), 2);
}

TEST_F(Conversion, AFailureNamesItsCauseChangesNothingAndCanBeTriedAgain)
{
    const std::pair<const char*, const char*> cases[] = {
        {"del fields['youth_det']", "youth_det"},
        {"fields['fei_report'].pop()", "COS_56"},
        {"rows['lodginsp'] *= 2", "Row 2 of the old table lodginsp"},
    };
    for (const auto& [damage, cause] : cases) {
        write_old(damage);
        start(cause);
        EXPECT_TRUE(shows(screen, "Action Canceled!!!"));
        EXPECT_EQ(site.count("licenz"), 0);
        EXPECT_EQ(site.setup().insp_id, "KR14");
    }
    write_old();
    start();
    EXPECT_TRUE(site.setup().converted);
}

TEST_F(Conversion, ATablesFolderThatRefusesWritesIsNamedAndChangesNothing)
{
    SKIP_UNLESS_OFFERED(Offer::unwritable_folders);
    write_old();
    {
        UnwritableFolder locked(site.tables_folder());
        start(QDir::toNativeSeparators(site.tables_folder()));
        EXPECT_TRUE(shows(screen, "Action Canceled!!!"));
    }
    EXPECT_EQ(site.count("licenz"), 0);
    EXPECT_EQ(site.setup().insp_id, "KR14");
    start();
    EXPECT_TRUE(site.setup().converted);
}

TEST_F(Conversion, IsAllOrNothingWhereverItIsCutOff)
{
    write_old();
    site.settings().initial_password.clear(); // its digest is slow on purpose
    expect_all_or_nothing(site.db(), [&] {
        copy_old_database(site.db(), old.path(), site.settings(), site.today(), [](const QString&) {});
    });
}

TEST_F(Conversion, IsRefusedForAnotherBuildOrWithoutThePreviousProgram)
{
    write_old("rows['version'] = [dict(version='3.0.2')]");
    expect_old_folder();
    site.user.expect_message("An out-of-date version");
    click(screen, "Start Conversion & Import Now...");

    site.settings().previous_program = Settings().previous_program;
    click(screen, "Start Conversion & Import Now...");
    EXPECT_TRUE(shows(screen, "Action Canceled!!!"));
}

} // namespace korvane::test
