#include "support/running_program.h"
#include "support/test_installation.h"

namespace korvane::test {

TEST(UtilityPrograms, StayOpenAndLeaveTheDatabaseFreeUntilAsked)
{
    for (const char* name : {"reindexer", "dupcheck"}) {
        TestInstallation site;
        RunningProgram program(name, site.folder());
        EXPECT_FALSE(program.waitForFinished(500)) << name;
        EXPECT_FALSE(program.readAllStandardError().contains("database")) << name;
        EXPECT_NO_THROW(site.db().exclusively([] {})) << name;
    }
}

} // namespace korvane::test
