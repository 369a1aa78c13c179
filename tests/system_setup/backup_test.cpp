/*
 * Runs backups against a TestInstallation, either by calling back_up or by clicking Backup Now on
 * a BackupScreen, and then opens the backup folder as a database to see which backup it holds.
 * Messages are announced to site.user before the action that raises them. Several tests let the
 * disk fail or cut the run off after a number of steps, then check that the folder holds one whole
 * backup and that the backedup mark tells the truth.
 */
#include "damage.h"
#include "new_installation/sample.h"
#include "platform/paths.h"
#include "support/driving.h"
#include "support/folders.h"
#include "support/interruption.h"
#include "support/test_installation.h"
#include "system_setup/backup/core/backup.h"
#include "system_setup/backup/core/cut_copies.h"
#include "system_setup/backup/ui/backup_screen.h"

namespace korvane::test {
namespace {

struct Backup : testing::Test {
    // The mark starts cleared, so a test that later finds it set knows that a backup of its own
    // set it.
    Backup() { update_setup(site.db(), {{"backedup", false}}); }

    QStringList files() const { return QDir(folder).entryList(QDir::Files); }
    // The Database is a temporary, so each call opens the copy anew and counts what the folder
    // holds at that moment.
    int licences_in_backup() const { return Database(folder).value<int>("SELECT count(*) FROM licenz"); }

    TestInstallation site;
    // Initialised from site, so it has to stay declared after it. The stored folder ends in a
    // slash, which the tests that append a bare file name rely on.
    QString folder = site.setup().backup_dir;
};

TEST_F(Backup, CopiesTheTablesFolderIntoATypedFolderAndSetsTheMarks)
{
    const auto before = site.setup();
    folder = site.root.filePath("stick");
    make_folder(folder);
    write_file(site.disk(), folder + "/holiday.jpg", "kept");
    // Named like the unfinished copy of an earlier run, which the backup has to clear away, while
    // holiday.jpg is none of its business and stays.
    write_file(site.disk(), folder + "/data1.db.1a2b.tmp", "cut off");
    write_file(site.disk(), site.tables_folder() + "/notes.txt", "copied");
    site.add_licensed();
    BackupScreen screen(site);
    show(screen);

    // A location of blanks alone counts as none, so the button stays disabled.
    type(screen, "Backup Location:", " ");
    EXPECT_FALSE(is_enabled(screen, "Backup Now"));
    type(screen, "Backup Location:", folder);
    click(screen, "Backup Now");

    EXPECT_EQ(files(), (QStringList{"data1.db", "holiday.jpg", "log.log", "notes.txt"}));
    EXPECT_EQ(licences_in_backup(), 1);
    const QString log = read_file(folder + "/log.log");
    EXPECT_TRUE(log.contains("Last Transfer Date: 06/05/")) << log;
    EXPECT_TRUE(log.contains("Backup Directory: " + folder + u'\n')) << log;
    EXPECT_TRUE(shows(screen, "Backup Completed: 100%"));
    EXPECT_EQ(find<QLineEdit>(screen, "Last Backup Date:").text(), "06/15/2026");
    EXPECT_TRUE(site.setup().backedup);
    // Typing a location serves that backup alone. The stored folder changes when one is chosen
    // with the "..." button, which also adds the closing slash.
    EXPECT_EQ(site.setup().backup_dir, before.backup_dir);

    site.user.expect_folder(folder);
    click(screen, "...");
    EXPECT_EQ(site.setup().backup_dir, folder + u'/');
}

TEST_F(Backup, ABackupThatWasCutOffLeavesNothingBehindItsNextRun)
{
    add_sample_records(site.db(), 100, site.today());
    // 16 << 20 bytes are 16 MiB, so the run has a long file to copy besides the database.
    write_file(site.disk(), site.tables_folder() + "/notes.txt", QByteArray(16 << 20, 'n'));
    expect_next_run_clears_up(site.root.path(), [&] { back_up(site, folder); });
}

// A copy as large as the database is not to wait in the backup folder for the next backup, and the database and the
// system information file that one restores together must be of one backup.
TEST_F(Backup, ItsFilesAreOfOneBackupWhereverItIsCutOffOrFails)
{
    // The two states can be told apart in both files: Ada Lind goes with one licence, Bea Moss
    // with two. A log of one and a database of the other would show a mixed backup.
    update_setup(site.db(), {{"insp", "Ada Lind"}});
    site.add_licensed();
    back_up(site, folder);
    update_setup(site.db(), {{"insp", "Bea Moss"}});
    site.add_licensed();
    const QString note = folder + "unfinished_backup.txt";
    int finished_at_start = 0;
    const auto restart_and_check = [&](const std::string& when) {
        // The note lies in the folder when a run stopped among its renamings. The message is
        // announced just in that case, since all_seen() below fails for one that never comes.
        if (QFile::exists(note)) {
            site.user.expect_message("stopped as its files took their names. They all have them now");
            ++finished_at_start;
        }
        {
            // Stands for the next start of the program. The inner block closes it again before the
            // folder is examined.
            Installation restarted(site.folder(), site.surroundings());
            finish_cut_copies(restarted);
        }
        EXPECT_TRUE(site.user.all_seen()) << when;
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList{"data1.db", "log.log"})) << when;
        // The log says which backup this is, and the database beside it must have the matching
        // number of licences.
        const bool second = read_file(folder + "log.log").contains("Inspector Name: Bea Moss\n");
        EXPECT_EQ(licences_in_backup(), second ? 2 : 1) << when << (second ? ": the new log" : ": the old log");
    };

    int cuts = 0;
    cut_off_at_each_step(
        site.failing_disk, [&] { back_up(site, folder); },
        [&](int steps) {
            ++cuts;
            restart_and_check("cut after " + std::to_string(steps) + " steps");
        });
    EXPECT_GT(cuts, 4);
    EXPECT_GT(finished_at_start, 0) << "no cut fell among the renamings";

    // Each attempt backs up what the folder does not hold yet.
    finished_at_start = 0;
    for (int step = 0;; ++step) {
        // Equal counts mean that the last backup arrived, so the records switch to the other
        // state: from two licences back to Ada Lind with one, or from one to Bea Moss with two.
        // After an attempt that left the old backup in place the counts still differ, and nothing
        // needs changing.
        if (site.count("licenz") == licences_in_backup()) {
            if (licences_in_backup() == 2) {
                update_setup(site.db(), {{"insp", "Ada Lind"}});
                site.db().execute("DELETE FROM licenz WHERE rowid = (SELECT max(rowid) FROM licenz)");
            } else {
                update_setup(site.db(), {{"insp", "Bea Moss"}});
                site.add_licensed();
            }
        }
        if (step < 2)
            site.user.expect_message("log.log"); // which is told, and the backup goes on
        // The first `step` writes succeed and later ones fail until recover(), which must come
        // before restart_and_check because the restart writes too.
        site.failing_disk.fail_after(step);
        const bool failed = [&] {
            try {
                back_up(site, folder);
                return false;
            } catch (const Failure&) {
                return true;
            }
        }();
        site.failing_disk.recover();
        // The backup got through within `step` writes, so there is no later point left at which it
        // could fail.
        if (!failed)
            break;
        restart_and_check("failed after " + std::to_string(step) + " steps");
    }
    EXPECT_GT(finished_at_start, 0) << "no failure fell among the renamings";
}

TEST_F(Backup, RefusesAMissingFolderAndTheTablesFolderWithoutWriting)
{
    BackupScreen screen(site);
    show(screen);
    // The second path names the tables folder by a detour through "..", so comparing the texts of
    // the paths would not recognise it.
    const std::pair<QString, QString> cases[] = {{folder + "nowhere", "Backup directory not found."},
                                                 {site.tables_folder() + "/../tables/", "holds the database itself"}};
    for (const auto& [typed, refusal] : cases) {
        type(screen, "Backup Location:", typed);
        site.user.expect_message(refusal);
        click(screen, "Backup Now");
    }
    // A backup also writes log.log into the tables folder, so its absence shows that the refusal
    // came first.
    EXPECT_FALSE(find_entry(site.tables_folder(), "log.log"));
    EXPECT_FALSE(site.setup().backedup);
}

TEST_F(Backup, AFailureAtAnyStepKeepsThePreviousBackupAndSetsNoMark)
{
    BackupScreen screen(site);
    show(screen);
    // This good backup holds no licence. One is added afterwards and the mark cleared, so a count
    // of 0 and a cleared mark show that a failed run changed neither.
    click(screen, "Backup Now");
    update_setup(site.db(), {{"backedup", false}});
    site.add_licensed();

    const auto fails_with = [&](const QString& message) {
        site.user.expect_message(message);
        click(screen, "Backup Now");
        EXPECT_EQ(files(), (QStringList{"data1.db", "log.log"}));
        EXPECT_EQ(licences_in_backup(), 0);
        EXPECT_FALSE(site.setup().backedup);
        // The same screen announced the first backup as completed, so a failed run has to take
        // that text away.
        EXPECT_FALSE(shows(screen, "Backup Completed"));
    };
    for (int step = 0; step < 6; ++step) {
        SCOPED_TRACE(step);
        site.failing_disk.fail_after(step);
        // The first two steps belong to the log, whose failure is told in a message of its own
        // before the one that ends the backup.
        if (step < 2)
            site.user.expect_message("log.log");
        fails_with("No space left");
    }
    site.failing_disk.recover();
    // The disk works again, so the copy gets written and it is the check of its contents that must
    // refuse it.
    damage(site.db(), "food_ord");
    fails_with("failed its check");
}

TEST_F(Backup, ACopyThatFailsItsCheckIsRefusedSayingWhatTheFolderHolds)
{
    damage(site.db(), "rules");
    const QString empty = site.root.filePath("new stick");
    make_folder(empty);
    // The capitals check that a previous backup is recognised however its name is spelled. The
    // first message below depends on it.
    write_file(site.disk(), folder + "/DATA1.DB", "the previous backup");
    const std::pair<QString, QString> cases[] = {
        {folder, "failed its check, so the previous backup in " + QDir::toNativeSeparators(QDir::cleanPath(folder)) +
                     " was kept."},
        {empty, "failed its check, so " + QDir::toNativeSeparators(empty) + " holds no backup of the database."}};
    BackupScreen screen(site);
    show(screen);
    for (const auto& [typed, refusal] : cases) {
        type(screen, "Backup Location:", typed);
        site.user.expect_message(refusal);
        click(screen, "Backup Now");
    }
    EXPECT_EQ(read_file(folder + "/DATA1.DB"), "the previous backup");
    EXPECT_EQ(QDir(empty).entryList(QDir::Files), QStringList());
}

TEST_F(Backup, AFolderThatRefusesWritesIsNamedAndTheMarksStay)
{
    SKIP_UNLESS_OFFERED(Offer::unwritable_folders);
    site.add_licensed();
    BackupScreen screen(site);
    show(screen);
    {
        // The folder takes writes again when this goes out of scope, so the second click can
        // succeed on the same screen.
        UnwritableFolder locked(folder);
        site.user.expect_message(QDir::toNativeSeparators(QDir::cleanPath(folder)));
        click(screen, "Backup Now");
        EXPECT_EQ(files(), QStringList());
        EXPECT_FALSE(site.setup().backedup);
        EXPECT_FALSE(shows(screen, "Backup Completed"));
    }
    click(screen, "Backup Now");
    EXPECT_EQ(licences_in_backup(), 1);
    EXPECT_TRUE(site.setup().backedup);
}

TEST_F(Backup, IsMadeEvenIfTheInstallationTakesNoMoreWrites)
{
    site.add_licensed();
    // A folder of that name keeps the log from being written, and query_only makes SQLite refuse
    // the marks. Both are told in messages, yet back_up must return without throwing.
    make_folder(site.tables_folder() + "/log.log");
    site.db().execute("PRAGMA query_only = ON");
    site.user.expect_message("log.log");
    site.user.expect_message("The backup was made");
    back_up(site, site.setup().backup_dir);
    EXPECT_EQ(licences_in_backup(), 1);
}

} // namespace
} // namespace korvane::test
