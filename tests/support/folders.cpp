/*
 * Gives tests the source and program folders, the text of an expected Failure, and folders that
 * refuse writes or run full. Whether the machine allows the latter is found by trying it on a
 * temporary folder, with the same functions that UnwritableFolder and FullDisk use. Those two
 * change the folder in their constructors and undo it in their destructors, so it must exist for
 * as long as they do.
 */
#include "support/folders.h"

#include "platform/failure.h"

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

namespace korvane::test {

QString source_folder()
{
    return KORVANE_SOURCE_DIR;
}

QString bin_folder()
{
    return KORVANE_BIN_DIR;
}

// Catches only Failure; any other exception goes on to the caller. If nothing is thrown, the test
// is marked as failed and goes on with an empty text.
QString failure_of(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Failure& failure) {
        return failure.text();
    }
    ADD_FAILURE() << "The action did not fail.";
    return {};
}

namespace {

// Octal 0555: everyone may list and enter the folder, nobody may write.
constexpr auto read_and_enter =
    QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

/// What the system says when a new file in `folder` is written, or nothing if it can be.
std::optional<QString> refusal_of_writes(const QString& folder)
{
    const QByteArray probe = QFile::encodeName(folder + "/.write probe");
    // O_EXCL makes sure that a file is really created, as opening an existing one would not test
    // the folder.
    const int descriptor = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return qt_error_string(errno) + '.';
    ::close(descriptor);
    ::unlink(probe.constData());
    return std::nullopt;
}

/// What the system now says when `folder` is written, or nothing if it cannot be made to refuse writes; `mounted`
/// tells whether it was mounted for that, and must be unmounted.
std::optional<QString> make_unwritable(const QString& folder, bool& mounted)
{
    QFile::setPermissions(folder, read_and_enter);
    // Permissions suffice for an ordinary account. Then `mounted` keeps the caller's false and
    // nothing has to be unmounted.
    if (std::optional<QString> refusal = refusal_of_writes(folder))
        return refusal;
    const QByteArray native = QFile::encodeName(folder);
    // The folder is bound onto itself and made read-only in a second call, because Linux ignores
    // MS_RDONLY while it makes a bind mount. The last probe decides whether this worked.
    mounted = ::mount(native.constData(), native.constData(), nullptr, MS_BIND, nullptr) == 0;
    if (mounted)
        ::mount(nullptr, native.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr);
    return refusal_of_writes(folder);
}

void make_writable(const QString& folder, bool mounted)
{
    // The mount goes first, since permissions cannot be changed through a read-only one.
    // MNT_DETACH takes it away even while files there are open.
    if (mounted)
        ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
    QFile::setPermissions(folder, read_and_enter | QFile::WriteOwner);
}

bool mount_small_disk(const QString& folder, qint64 bytes)
{
    // 64 << 10 bytes, for example, give "size=65536".
    const QByteArray options = "size=" + QByteArray::number(bytes);
    return ::mount("full", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) == 0;
}

bool can_make_unwritable()
{
    const QTemporaryDir folder;
    bool mounted = false;
    const bool made = make_unwritable(folder.path(), mounted).has_value();
    // Undone even if the attempt failed, and before QTemporaryDir removes the folder as it goes
    // out of scope.
    make_writable(folder.path(), mounted);
    return made;
}

bool can_mount_small_disk()
{
    const QTemporaryDir folder;
    const bool mounted = mount_small_disk(folder.path(), 64 << 10);
    if (mounted)
        ::umount2(QFile::encodeName(folder.path()).constData(), MNT_DETACH);
    return mounted;
}

} // namespace

std::optional<std::string> lacking(Offer offer)
{
    switch (offer) {
    case Offer::unwritable_folders: {
        // A static is set on the first call only, so later calls reuse the answer without mounting
        // anything again.
        static const bool offered = can_make_unwritable();
        return offered ? std::nullopt
                       : std::optional<std::string>("This machine offers no way to make a folder refuse writes.");
    }
    case Offer::small_disks: {
        static const bool offered = can_mount_small_disk();
        return offered ? std::nullopt : std::optional<std::string>("This machine offers no way to mount a small disk.");
    }
    case Offer::own_process_list:
        // The first process of a process namespace, as the tests' launcher starts a test program where it can.
        if (::getpid() == 1)
            return std::nullopt;
        return "This machine offers no way to give a test a process list of its own.";
    }
    return std::nullopt;
}

UnwritableFolder::UnwritableFolder(QString path) : path_(std::move(path))
{
    // A failure is recorded but not thrown: the object exists all the same, with an empty refusal,
    // and its destructor restores the permissions.
    if (const std::optional<QString> refusal = make_unwritable(path_, mounted_))
        refusal_ = *refusal;
    else
        ADD_FAILURE() << "This machine offers no way to make " << path_.toStdString() << " refuse writes.";
}

UnwritableFolder::~UnwritableFolder()
{
    make_writable(path_, mounted_);
}

FullDisk::FullDisk(QString path, qint64 bytes) : path_(std::move(path))
{
    mounted_ = mount_small_disk(path_, bytes);
    if (!mounted_)
        ADD_FAILURE() << "This machine offers no way to mount a small disk on " << path_.toStdString();
}

FullDisk::~FullDisk()
{
    // Unmounting discards all that was written to the small disk and uncovers what the folder held
    // before.
    if (mounted_)
        ::umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
}

} // namespace korvane::test
