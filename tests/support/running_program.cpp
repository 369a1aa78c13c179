/*
 * Starts a program in its own environment and follows what it paints through Qt's painting log on
 * standard error. The constructor switches that log on; shows() and has_shown() search it.
 */
#include "support/running_program.h"

#include "support/folders.h"
#include "support/printers.h"

#include <QFile>
#include <gtest/gtest.h>

namespace korvane::test {

RunningProgram::RunningProgram(const QString& name, const QString& folder)
{
    QFile screens(folder + "/screens.json");
    EXPECT_TRUE(screens.open(QIODevice::WriteOnly));
    screens.write(R"({"screens": [{"name": "Tablet", "width": 1024, "height": 768}]})");
    screens.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName());
    environment.insert("TMPDIR", folder);
    environment.insert("QT_LOGGING_RULES", "qt.widgets.painting=true");
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");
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

bool RunningProgram::shows(const QByteArray& widget)
{
    // waitForReadyRead() watches only the current read channel, and the log comes on standard
    // error.
    setReadChannel(StandardError);
    while (!has_shown(widget)) {
        // False when the program has ended or stays silent for Qt's default 30 seconds.
        if (!waitForReadyRead())
            return false;
    }
    return true;
}

bool RunningProgram::has_shown(const QByteArray& widget)
{
    // The whole log is kept, so a name split between two reads is still found.
    return log_.append(readAllStandardError()).contains(widget);
}

} // namespace korvane::test
