/*
 * Starts each utility on a fresh installation and checks that it waits at its buttons, without a
 * message box, while the database can still be locked exclusively.
 */
#include "support/running_program.h"
#include "support/test_installation.h"

namespace korvane::test {

TEST(UtilityPrograms, StayOpenAndLeaveTheDatabaseFreeUntilAsked)
{
    for (const char* name : {"reindexer", "dupcheck"}) {
        TestInstallation site;
        RunningProgram program(name, site.folder());
        EXPECT_TRUE(program.shows("QPushButton")) << name;
        EXPECT_FALSE(program.has_shown("QMessageBox")) << name;
        EXPECT_NO_THROW(site.db().exclusively([] {})) << name;
    }
}

} // namespace korvane::test
