#include "support/interruption.h"

#include "platform/failure.h"
#include "support/printers.h"

#include <QCryptographicHash>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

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

} // namespace

void expect_all_or_nothing(Database& db, const std::function<void()>& action)
{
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

} // namespace korvane::test
