/*
 * Starts other programs on behalf of this one, and reads the process list and the size of the
 * screen. Documents and addresses go to an opener process without waiting; its outcome comes back
 * through a callback from the event loop, and the free functions near the end turn a refusal into
 * a warning for the user. Openers and answers still due share one parent object, so they go when
 * the desktop goes.
 */
#include "platform/desktop.h"

#include "platform/input_dropped.h"
#include "platform/prompts.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <sys/prctl.h>

namespace korvane {

Desktop::Desktop(std::chrono::milliseconds patience) : patience_(patience) {}

// An opener still at work waits for the program that it started, which stays when the opener is stopped.
Desktop::~Desktop()
{
    // The signals are cut off first, or the kill would be told to the caller as a failed opening.
    // The wait lets the process end before its QProcess is deleted.
    for (QProcess* opener : openers_.findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) {
        opener->disconnect();
        opener->kill();
        opener->waitForFinished();
    }
}

QStringList Desktop::processes() const
{
    QStringList names;
    for (const QString& id : QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs, QDir::Unsorted)) {
        QFile file("/proc/" + id + "/stat");
        if (!file.open(QIODevice::ReadOnly))
            continue; // it has just ended

        // "id (name) state ...", where the name may itself hold brackets
        const QByteArray line = file.readAll();
        // In "42 (a (b)) S", the first bracket gives begin 4 and the last gives end 9, so the name
        // is "a (b)" and the state stands at end + 2.
        const qsizetype begin = line.indexOf('(') + 1;
        const qsizetype end = line.lastIndexOf(')');
        const bool zombie = line.mid(end + 2, 1) == "Z";
        // A begin of 0 means that no bracket was found, as when the process ended before the read.
        // A zombie has ended too and is listed only until its parent collects it.
        if (begin > 0 && !zombie)
            names << QString::fromLocal8Bit(line.mid(begin, end - begin));
    }
    return names;
}

void Desktop::open_address(const QUrl& address, Taken answer)
{
    auto* opener = new QProcess(&openers_);
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->setStandardInputFile(QProcess::nullDevice());

    // The opener says whether it found a program that took the address only when it ends, and some wait for the
    // program's end; one that is still at work after a while has found it, unless it fails after all.
    struct Verdict {
        Taken answer;
        std::optional<bool> taken;
    };
    // The lambda is copied into three connections, so the verdict is shared between the copies.
    const auto tell = [verdict = std::make_shared<Verdict>(Verdict{std::move(answer), {}})](bool taken) {
        // The first verdict passes, and after it only a change from true to false. If patience
        // runs out at 3 s and the opener fails at 10 s, the caller hears true, then false; a good
        // end at 10 s adds nothing.
        if (verdict->taken && (taken || !*verdict->taken))
            return; // nothing new
        verdict->taken = taken;
        verdict->answer(taken);
    };
    QObject::connect(opener, &QProcess::finished, opener, [opener, tell](int code, QProcess::ExitStatus status) {
        tell(status == QProcess::NormalExit && code == 0);
        opener->deleteLater();
    });
    // QProcess does not emit finished for a program that never started, so this handler has to
    // answer and clean up itself. Queued, it answers after open_address() has returned.
    QObject::connect(
        opener, &QProcess::errorOccurred, opener,
        [opener, tell](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart) {
                tell(false);
                opener->deleteLater();
            }
        },
        Qt::QueuedConnection); // a missing opener is told within start()
    // With the opener as context, the timer lapses once the opener is deleted.
    QTimer::singleShot(patience_, opener, [tell] { tell(true); });
    opener->start("xdg-open", {address.isLocalFile() ? address.toLocalFile() : address.toString(QUrl::FullyEncoded)});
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
    // A short program may end within waitForStarted(). Its finished signal would then come before
    // the loop runs, and the loop would never quit.
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    // The exit code does not count: a program that ends by itself with code 1 still gives true.
    return process.exitStatus() == QProcess::NormalExit;
}

QSize Desktop::screen_size() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}

bool Desktop::is_running(const QString& name) const
{
    // Only the beginning has to match, so an empty name matches every process.
    return std::ranges::any_of(processes(), [&](const QString& process) { return process.startsWith(name); });
}

void Desktop::open_document(const QString& path, Taken answer)
{
    // A missing file is answered from the event loop as well, so callers never get the answer
    // inside their own call.
    if (QFileInfo::exists(path))
        open_address(QUrl::fromLocalFile(path), std::move(answer));
    else
        answer_later(std::move(answer), false);
}

void Desktop::answer_later(Taken answer, bool taken)
{
    QTimer::singleShot(0, &openers_, [answer = std::move(answer), taken] { answer(taken); });
}

namespace {

Taken telling(Prompts& user, const QString& where, const QString& trouble, const QString& title)
{
    // The text is copied but `user` is held by reference, so it must outlive the answer, which may
    // come long after this call.
    return [&user, text = trouble + ":\n" + where, title](bool taken) {
        if (!taken)
            user.message(text, title, Severity::warning);
    };
}

} // namespace

void open_or_tell(Desktop& desktop, Prompts& user, const QString& path, const QString& trouble, const QString& title)
{
    desktop.open_document(path, telling(user, QDir::toNativeSeparators(path), trouble, title));
}

void open_or_tell(Desktop& desktop, Prompts& user, const QUrl& address, const QString& trouble, const QString& title)
{
    // The display form leaves out a password that the address may carry.
    desktop.open_address(address, telling(user, address.toDisplayString(), trouble, title));
}

void set_process_name(const char* name)
{
    // This names the calling thread, and a process is listed under the name of its main thread, so
    // call it from there.
    prctl(PR_SET_NAME, name);
}

} // namespace korvane
