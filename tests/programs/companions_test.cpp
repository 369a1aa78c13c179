/*
 * Starts the real programs on the folder of a test installation and judges them from outside, by
 * the windows they show and how they end. Each test is skipped where the programs have no process
 * list of their own, since they react to one another. A first program must have shown its window
 * before a second is started, or the outcome would depend on which came up sooner.
 */
#include "support/folders.h"
#include "support/running_program.h"
#include "support/test_installation.h"

namespace korvane::test {

TEST(Companions, EachShowsItsFirstWindow)
{
    SKIP_UNLESS_OFFERED(Offer::own_process_list);
    const TestInstallation site;
    for (const auto& [name, window] : {std::pair{"setupwizard", "QMessageBox"},
                                       {"dataconvert", "\"conversion\""},
                                       {"docstow", "\"docstow\""},
                                       {"penmark.exe", "InkPad"}})
        EXPECT_TRUE(RunningProgram(name, site.folder()).shows(window)) << name;
}

TEST(Companions, TheViewerAndTheMainProgramRefuseToRunBesideEachOther)
{
    SKIP_UNLESS_OFFERED(Offer::own_process_list);
    const TestInstallation site;
    const auto window_of = [](const QString& name) { return name == "KV" ? "MainWindow" : "\"docstow\""; };
    // Both orders are tried, because each program has to notice the other by itself.
    for (const auto& [first_name, second_name] : {std::pair{"KV", "docstow"}, {"docstow", "KV"}}) {
        RunningProgram first(first_name, site.folder());
        ASSERT_TRUE(first.shows(window_of(first_name)));

        RunningProgram second(second_name, site.folder());
        EXPECT_TRUE(second.shows("QMessageBox")) << second_name;
        EXPECT_FALSE(second.has_shown(window_of(second_name))) << second_name;
    }
}

TEST(Companions, ASecondViewerLeavesTheFieldToTheFirst)
{
    SKIP_UNLESS_OFFERED(Offer::own_process_list);
    const TestInstallation site;
    RunningProgram first("docstow", site.folder());
    ASSERT_TRUE(first.shows("\"docstow\""));
    RunningProgram second("docstow", site.folder());
    // Waiting for the end makes the check for a window below cover the second viewer's whole run.
    ASSERT_TRUE(second.waitForFinished());
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_FALSE(second.has_shown("\"docstow\""));
}

} // namespace korvane::test
