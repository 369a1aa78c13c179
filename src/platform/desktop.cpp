#include "platform/desktop.h"

#include "platform/input_dropped.h"

#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <algorithm>
#include <sys/prctl.h>

namespace korvane {

QStringList Desktop::processes() const
{
    QStringList names;
    for (const QString& id : QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs, QDir::Unsorted)) {
        QFile file("/proc/" + id + "/stat");
        if (!file.open(QIODevice::ReadOnly))
            continue; // it has just ended

        // "id (name) state ...", where the name may itself hold brackets
        const QByteArray line = file.readAll();
        const qsizetype begin = line.indexOf('(') + 1;
        const qsizetype end = line.lastIndexOf(')');
        const bool zombie = line.mid(end + 2, 1) == "Z";
        if (begin > 0 && !zombie)
            names << QString::fromLocal8Bit(line.mid(begin, end - begin));
    }
    return names;
}

bool Desktop::open_address(const QUrl& address)
{
    return QDesktopServices::openUrl(address);
}

bool Desktop::run_and_wait(const QString& program, const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    process.start(program, {});
    if (!process.waitForStarted())
        return false;

    const InputDropped dropped;
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    return process.exitStatus() == QProcess::NormalExit;
}

QSize Desktop::screen_size() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}

bool Desktop::is_running(const QString& name) const
{
    return std::ranges::any_of(processes(), [&](const QString& process) { return process.startsWith(name); });
}

bool Desktop::open_document(const QString& path)
{
    return QFileInfo::exists(path) && open_address(QUrl::fromLocalFile(path));
}

void set_process_name(const char* name)
{
    prctl(PR_SET_NAME, name);
}

} // namespace korvane
