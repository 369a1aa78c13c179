#include "support/running_program.h"

#include "support/folders.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace korvane::test {

RunningProgram::RunningProgram(const QString& name, const QString& folder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", folder);
    setProcessEnvironment(environment);
    setWorkingDirectory(folder);
    start(bin_folder() + u'/' + name, {});
    EXPECT_TRUE(waitForStarted()) << name << ": " << errorString();
}

RunningProgram::~RunningProgram()
{
    kill();
    waitForFinished();
}

} // namespace korvane::test
