#include "app_shell/core/shut_down.h"
#include "app_shell/core/start_up.h"
#include "formats/dbf_writer.h"
#include "platform/atomic_file.h"
#include "platform/paths.h"
#include "records/outdated_copies.h"
#include "records/report_numbers.h"
#include "support/test_installation.h"

namespace korvane::test {

TEST(StartUp, RefusesOnlyBesideTheViewer)
{
    TestSurroundings site;
    site.fake_desktop.running = {"DOCSTOW.EXE", "kv2007.exe"};
    EXPECT_FALSE(refuse_beside_viewer(site.surroundings()));
    site.fake_desktop.running << "docstow.exe";
    site.user.expect_message("You must close the PDF Docstow");
    EXPECT_TRUE(refuse_beside_viewer(site.surroundings()));
}

TEST(StartUp, ResetsTheNumbersOnceInANewYearAfterLoggingTheOldOnes)
{
    TestInstallation site;
    site.db().execute("UPDATE city SET city = upper(city)");
    update_setup(site.db(), {{"insp_id", "AB12"}});
    site.fixed_clock.moment.setDate({2027, 1, 2});

    start_up(site);
    EXPECT_TRUE(read_file(site.tables_folder() + "/log.log").contains("Report Numbers Valid?: No\n"));
    EXPECT_EQ(current_report_numbers(site.db()).first(), "AB12271000");

    site.add_report(KindId::food, site.add_licensed());
    start_up(site);
    EXPECT_EQ(current_report_numbers(site.db()).first(), "AB12271001");
    EXPECT_EQ(site.count("city", "city = 'Out of State'"), 1);
}

TEST(StartUp, RemovesAnOutdatedUploadCopyThatWaitedForTheFolder)
{
    TestInstallation site;
    const QString upload = QDir::cleanPath(site.setup().pdf_updir), copy = upload + "/Aldermoor/Elm/F1_0000001.pdf";
    make_folder(QFileInfo(copy).path());
    write_file(site.disk(), copy, "outdated");
    ASSERT_TRUE(QDir().rename(upload, upload + ".away"));
    site.user.expect_message("cannot be reached");
    remove_outdated_copy(site, copy);

    start_up(site); // still away: it waits, and nothing more is said
    ASSERT_TRUE(QDir().rename(upload + ".away", upload));
    EXPECT_TRUE(QFile::exists(copy));
    start_up(site);
    EXPECT_FALSE(QFile::exists(copy));
}

TEST(StartUp, WarnsOfAnotherReleaseANarrowScreenAndAnUnwritableLogAndGoesOn)
{
    TestInstallation site;
    const QString path = site.settings().version_table = site.root.filePath("version_check.dbf");
    const auto publish = [&](const QString& currentver) {
        DbfWriter table(site.disk(), path, {{"currentver", 'C', 10}}, DbfLevel::own);
        table.add({currentver});
        table.commit();
    };

    start_up(site);
    write_file(site.disk(), path, "no table");
    start_up(site);
    publish(database_version(site.db()) + ".1");
    start_up(site);

    publish("3.0");
    site.fake_desktop.screen = {1023, 2000};
    site.failing_disk.fail_after(0);
    for (const char* text : {"log.log", "A new version of Korvane is available.", "low resolution"})
        site.user.expect_message(text);
    start_up(site);
}

TEST(ShutDown, DemandsOrSuggestsABackup)
{
    const QDate today(2026, 6, 15);
    const struct {
        const char* agcytype;
        bool backedup, reminder;
        QDate last;
        WayOut expected;
    } cases[] = {
        {"State", false, false, today, WayOut::backup_demanded},
        {"State", true, true, today.addDays(-31), WayOut::backup_reminder},
        {"Local", false, true, today.addDays(-31), WayOut::backup_reminder},
        {"Local", false, true, today.addDays(-30), WayOut::ordinary},
        {"Local", true, true, {}, WayOut::backup_reminder},
        {"Local", true, false, {}, WayOut::ordinary},
        {"", false, true, {}, WayOut::ordinary},
    };
    for (const auto& c : cases) {
        const korvane::Setup setup{.agcytype = c.agcytype,
                                   .download_date = c.last,
                                   .backedup = c.backedup,
                                   .location = c.reminder,
                                   .num_crit = 30};
        EXPECT_EQ(way_out(setup, today), c.expected) << "case " << &c - cases;
    }
}

TEST(ShutDown, CleanupPacksOnlyAfterYes)
{
    TestInstallation site;
    site.db().execute("DELETE FROM food_ord");
    const auto free_pages = [&] { return site.db().value<int>("PRAGMA freelist_count"); };

    site.user.expect_question("Are you SURE", Answer::no);
    cleanup(site);
    EXPECT_GT(free_pages(), 0);
    site.user.expect_question("Are you SURE", Answer::yes);
    site.user.expect_message("Tables successfully cleaned-up!!!");
    cleanup(site);
    EXPECT_EQ(free_pages(), 0);
}

} // namespace korvane::test
