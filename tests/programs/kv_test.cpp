/*
 * Starts the main program twice on one folder and uses its log file to tell a real start from one
 * that gave way.
 */
#include "platform/desktop.h"
#include "platform/paths.h"
#include "support/folders.h"
#include "support/running_program.h"
#include "support/test_installation.h"

#include <QTest>

namespace korvane::test {

TEST(KV, StartsOnceUnderTheNameThatTheViewerLooksFor)
{
    SKIP_UNLESS_OFFERED(Offer::own_process_list);
    TestInstallation site;
    // Stores a wrong folder first, so the log can name the right one only if the program goes by
    // where it was started.
    update_setup(site.db(), {{"install", "elsewhere"}});
    const QString log = site.tables_folder() + "/log.log";

    const RunningProgram first("KV", site.folder());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(log); }, 20'000));
    EXPECT_TRUE(Desktop().is_running(main_program_process));
    EXPECT_TRUE(read_file(log).startsWith("Korvane Program Version: 11.0.0\n"));
    EXPECT_TRUE(read_file(log).contains("Install Directory: " + with_separator(site.folder()).toUtf8() + '\n'));

    // With the log gone, a new one would show that the second program had started up in earnest.
    QFile::remove(log);
    RunningProgram second("KV", site.folder());
    ASSERT_TRUE(second.waitForFinished());
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(log));
    EXPECT_EQ(first.state(), QProcess::Running);
}

} // namespace korvane::test
