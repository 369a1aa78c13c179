#include "support/interruption.h"

#include "platform/failure.h"
#include "support/printers.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace korvane::test {
namespace {

// SQLite's hook for a system call takes no context.
std::function<bool()> disk_has_room;

ssize_t limited_pwrite(int file, const void* bytes, size_t size, off64_t offset)
{
    if (disk_has_room())
        return pwrite64(file, bytes, size, offset);
    errno = ENOSPC;
    return -1;
}

void hook_writes(sqlite3_syscall_ptr hook)
{
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    ASSERT_EQ(vfs->xSetSystemCall(vfs, "pwrite64", hook), SQLITE_OK);
}

/// A digest of every row, or what is wrong with the file.
QString contents(Database& db)
{
    if (const auto finding = db.value<QString>("PRAGMA integrity_check"); finding != "ok")
        return finding;
    QCryptographicHash digest(QCryptographicHash::Md5);
    for (const Table& table : tables()) {
        for (Query rows = db.query("SELECT * FROM " + quoted(table.name)); rows.next();) {
            for (int column = 0; column < rows.column_count(); ++column)
                digest.addData((rows.text(column) + u'|').toUtf8());
        }
    }
    return digest.result().toHex();
}

void copy_files(const QDir& from, const QDir& to)
{
    for (const QString& name : from.entryList(QDir::Files))
        QFile::copy(from.filePath(name), to.filePath(name));
}

/// Runs `action` with room for so many writes, and says whether they were enough.
bool gets_through(Database& db, const std::function<void()>& action, int writes, const QDir& wreck)
{
    disk_has_room = [&] {
        if (writes == 0)
            copy_files(db.folder(), wreck);
        return writes-- > 0;
    };
    hook_writes(reinterpret_cast<sqlite3_syscall_ptr>(reinterpret_cast<void (*)()>(limited_pwrite)));
    const auto unhook = qScopeGuard([] { hook_writes(nullptr); });
    try {
        action();
        EXPECT_GE(writes, 0) << "a failed write went unnoticed";
        return true;
    } catch (const Failure& failure) {
        if (writes >= 0)
            throw;
        return false;
    }
}

/// Every file below `folder`, by its path relative to it.
QStringList files_below(const QString& folder)
{
    QStringList files;
    for (QDirIterator found(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); found.hasNext();)
        files << QDir(folder).relativeFilePath(found.next());
    return files;
}

/// What writes that were cut off leave below `folder`: temporary files.
QStringList unfinished_below(const QString& folder)
{
    QStringList found;
    for (QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                              QDirIterator::Subdirectories);
         entries.hasNext();) {
        const QFileInfo entry = entries.nextFileInfo();
        if (entry.fileName().endsWith(".tmp", Qt::CaseInsensitive))
            found << QDir(folder).relativeFilePath(entry.filePath());
    }
    return found;
}

/// Copies the installation that holds `db` aside, and puts it back as it was. The database file is written over in
/// place, since the test's own connection keeps it open.
class Snapshot {
public:
    explicit Snapshot(const Database& db) : root_(QDir::cleanPath(db.folder() + "/../.."))
    {
        for (const QString& file : files_below(root_)) {
            QDir().mkpath(QFileInfo(copy_.filePath(file)).path());
            QFile::copy(root_ + u'/' + file, copy_.filePath(file));
        }
    }

    /// The installation as a killed program leaves it, in a folder of its own.
    void keep_wreck(const QString& folder) const
    {
        for (const QString& file : files_below(root_)) {
            QDir().mkpath(QFileInfo(folder + u'/' + file).path());
            QFile::copy(root_ + u'/' + file, folder + u'/' + file);
        }
    }

    void restore() const
    {
        const QStringList kept = files_below(copy_.path());
        for (const QString& file : files_below(root_)) {
            if (!kept.contains(file))
                QFile::remove(root_ + u'/' + file);
        }
        for (const QString& file : kept) {
            QFile original(copy_.filePath(file));
            QFile target(root_ + u'/' + file);
            QDir().mkpath(QFileInfo(target).path());
            ASSERT_TRUE(original.open(QIODevice::ReadOnly) && target.open(QIODevice::ReadWrite)) << file;
            const QByteArray bytes = original.readAll();
            target.write(bytes);
            target.resize(bytes.size());
        }
    }

    QStringList unfinished() const { return unfinished_below(root_); }

    /// Where the database lies inside a copy of the installation.
    QString tables_in(const QString& folder) const { return folder + "/data/tables"; }

private:
    QString root_;
    QTemporaryDir copy_;
};

/// Runs `action` in a child process, which is killed `delay` after it began unless `delay` is none, and says how long
/// the child lived. Both count from the moment that the child itself took as it began, which it sends: on a busy
/// machine the parent may wake long after the child has set off.
std::chrono::microseconds run_in_child(const std::function<void()>& action,
                                       std::optional<std::chrono::microseconds> delay)
{
    using Clock = std::chrono::steady_clock; // one clock for every process of the machine
    int started[2];
    if (pipe(started) != 0)
        ADD_FAILURE() << "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        ::close(started[0]);
        const Clock::rep began = Clock::now().time_since_epoch().count();
        [[maybe_unused]] const auto sent = ::write(started[1], &began, sizeof began);
        try {
            action();
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    ::close(started[1]);
    Clock::rep began = 0;
    if (::read(started[0], &began, sizeof began) != sizeof began)
        began = Clock::now().time_since_epoch().count();
    ::close(started[0]);
    const Clock::time_point start{Clock::duration(began)};
    if (delay) {
        std::this_thread::sleep_until(start + *delay);
        ::kill(child, SIGKILL);
    }
    waitpid(child, nullptr, 0);
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
}

/// Kills the action, run by a real process, at many moments; each time the database must pass its integrity check and
/// hold all of the action or none of it, and the next run must leave no temporary file. A first pass over the whole run
/// finds about when the action commits, and a second one kills it densely in the stretch before that, where it writes.
void expect_survives_being_killed(Database& db, const std::function<void()>& action)
{
    const Snapshot snapshot(db);
    const QString before = contents(db);
    const auto whole = run_in_child(action, std::nullopt);
    const QString after = contents(db);
    snapshot.restore();
    ASSERT_NE(after, before) << "the action changed nothing";

    int changed = 0;
    int unchanged = 0;
    const auto killed_after = [&](std::chrono::microseconds delay) {
        run_in_child(action, delay);
        const QTemporaryDir wreck;
        snapshot.keep_wreck(wreck.path());
        Database reopened(snapshot.tables_in(wreck.path()));
        const QString found = contents(reopened);
        EXPECT_TRUE(found == before || found == after) << "killed after " << delay.count() << " us: " << found;
        // The next run clears away what the cut-off one left, whether or not it gets through.
        run_in_child(action, std::nullopt);
        EXPECT_EQ(snapshot.unfinished(), QStringList()) << "killed after " << delay.count() << " us";
        snapshot.restore();
        changed += found == after;
        unchanged += found == before;
        return found == after;
    };

    constexpr int moments = 12;
    auto committed = whole * 5 / 4;
    for (int moment = 0; moment <= moments; ++moment) {
        if (killed_after(whole * 5 / 4 * moment / moments)) {
            committed = whole * 5 / 4 * moment / moments;
            break;
        }
    }
    // On a busy machine a run can take many times as long as the first one did.
    for (auto late = whole * 3 / 2; changed == 0 && late <= whole * 48; late *= 2) {
        if (killed_after(late))
            committed = late;
    }
    const auto writing = std::max(committed - whole / 4, std::chrono::microseconds(0));
    for (int moment = 0; moment < 2 * moments; ++moment)
        killed_after(writing + (committed - writing) * moment / (2 * moments));
    EXPECT_GT(unchanged, 0) << "no kill came before the action's end";
    EXPECT_GT(changed, 0) << "no kill came after the action's end";
}

/// Runs `action` in a real process, to which `arm` gives the means to end at once, as a program cut off there would.
/// Says whether it ended so; otherwise the action must have got through.
bool ends_cut_off(const std::function<void(const std::function<void()>& cut)>& arm, const std::function<void()>& action)
{
    constexpr int cut_off = 99;
    const pid_t child = fork();
    if (child == 0) {
        arm([] { _exit(cut_off); });
        try {
            action();
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const bool cut = WIFEXITED(status) && WEXITSTATUS(status) == cut_off;
    EXPECT_TRUE(cut || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "the action failed";
    return cut;
}

} // namespace

void expect_next_run_clears_up(const QString& folder, const std::function<void()>& action)
{
    const auto whole = run_in_child(action, std::nullopt);
    constexpr int moments = 16;
    int left = 0;
    for (int moment = 1; moment <= moments; ++moment) {
        const auto delay = whole * moment / moments;
        run_in_child(action, delay);
        left += !unfinished_below(folder).isEmpty();
        run_in_child(action, std::nullopt);
        EXPECT_EQ(unfinished_below(folder), QStringList()) << "killed after " << delay.count() << " us";
    }
    EXPECT_GT(left, 0) << "no kill left anything to clear";
}

void expect_all_or_nothing(Database& db, const std::function<void()>& action)
{
    expect_survives_being_killed(db, action);

    const QString before = contents(db);
    int writes = 0;
    for (;; writes += 1 + writes / 4) {
        const QTemporaryDir wreck;
        if (gets_through(db, action, writes, wreck.path()))
            break;
        ASSERT_EQ(contents(db), before) << "with the disk full after " << writes << " writes";
        Database reopened(wreck.path());
        ASSERT_EQ(contents(reopened), before) << "killed after " << writes << " writes";
    }
    EXPECT_GT(writes, 0) << "nothing was written";
    EXPECT_NE(contents(db), before);
}

void cut_off_at_many_moments(const std::function<void()>& action, const std::function<void()>& after_each)
{
    const auto whole = run_in_child(action, std::nullopt);
    after_each();
    constexpr int moments = 16;
    for (int moment = 0; moment < moments; ++moment) {
        run_in_child(action, whole * moment / moments);
        after_each();
    }
}

namespace {

/// Cuts `action` off as `disk` is about to name or remove a file, through `hook`, for which `cut_here` is true.
bool cut_off_before(FailingDisk& disk, std::function<void(const QString&)> FailingDisk::*hook,
                    const std::function<bool(const QString&)>& cut_here, const std::function<void()>& action)
{
    return ends_cut_off(
        [&](const std::function<void()>& cut) {
            disk.*hook = [&, cut](const QString& path) {
                if (cut_here(path))
                    cut();
            };
        },
        action);
}

} // namespace

bool cut_off_before_naming(FailingDisk& disk, const std::function<bool(const QString& to)>& cut_here,
                           const std::function<void()>& action)
{
    return cut_off_before(disk, &FailingDisk::before_replacing, cut_here, action);
}

bool cut_off_before_removing(FailingDisk& disk, const std::function<bool(const QString& path)>& cut_here,
                             const std::function<void()>& action)
{
    return cut_off_before(disk, &FailingDisk::before_removing, cut_here, action);
}

bool cut_off_at_step(FailingDisk& disk, int step, const std::function<void()>& action)
{
    return ends_cut_off(
        [&](const std::function<void()>& cut) {
            disk.before_each = [cut, left = step]() mutable {
                if (left-- == 0)
                    cut();
            };
        },
        action);
}

void cut_off_at_each_step(FailingDisk& disk, const std::function<void()>& action,
                          const std::function<void(int steps)>& after_each)
{
    for (int steps = 0; cut_off_at_step(disk, steps, action); ++steps)
        after_each(steps);
}

} // namespace korvane::test
