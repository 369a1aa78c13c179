#include "support/peers.h"

#include "support/printers.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace korvane::test {

QString run_peer(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    const bool ended = process.waitForFinished(120'000) && process.exitStatus() == QProcess::NormalExit;
    if (!ended || process.exitCode() != 0)
        ADD_FAILURE() << program << " failed: " << process.errorString() << '\n'
                      << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString run_python(const QString& script, const QStringList& arguments)
{
    return run_peer("/usr/bin/python3", QStringList{"-X", "utf8", "-c", script} + arguments);
}

QString pdf_text(const QString& path)
{
    return run_peer("pdftotext", {"-layout", path, "-"});
}

} // namespace korvane::test
