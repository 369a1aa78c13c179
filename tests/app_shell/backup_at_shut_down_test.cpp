/*
 * Closes the main window under two kinds of setup and counts its `ended` signals, to see when
 * leaving waits for a backup.
 */
#include "app_shell/ui/main_window.h"
#include "support/driving.h"
#include "support/test_installation.h"

#include <QSignalSpy>

namespace korvane::test {
namespace {

struct BackupAtShutDown : testing::Test {
    BackupAtShutDown() { window.show(); }

    // The window is built from the site and the spy from the window, so the order of these members
    // matters.
    TestInstallation site;
    MainWindow window{site, destinations()};
    QSignalSpy ended{&window, &MainWindow::ended};
};

TEST_F(BackupAtShutDown, AStateAgencyLeavesOnlyAfterABackup)
{
    update_setup(site.db(), {{"backedup", false}});
    window.close();
    click(find(window, "backup"), "Close");
    window.close();
    click(window, "Backup Now");
    click(find(window, "backup"), "Close");
    EXPECT_EQ(ended.count(), 0);

    window.close();
    EXPECT_EQ(ended.count(), 1);
}

TEST_F(BackupAtShutDown, TheReminderEndsTheProgramEvenWithoutABackup)
{
    update_setup(site.db(), {{"backedup", true}, {"location", true}, {"num_crit", 9}});
    window.close();
    EXPECT_EQ(ended.count(), 0);
    // Closing the reminder goes on with the shutdown by itself; the window needs no second
    // close().
    click(find(window, "backup"), "Close");
    EXPECT_EQ(ended.count(), 1);
}

} // namespace
} // namespace korvane::test
