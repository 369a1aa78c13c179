#include "platform/desktop.h"
#include "support/running_program.h"
#include "support/test_installation.h"

#include <QTest>

namespace korvane::test {

TEST(KV, RunsUnderTheNameThatTheViewerLooksFor)
{
    const TestSurroundings site;
    const RunningProgram program("KV", site.root.path());
    EXPECT_TRUE(QTest::qWaitFor([] { return Desktop().is_running(main_program_process); }));
}

} // namespace korvane::test
