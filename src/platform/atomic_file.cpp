#include "platform/atomic_file.h"

#include "platform/failure.h"
#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvane {
namespace {

/// Smaller writes wait in a buffer, as in QFile.
constexpr qsizetype write_piece = 1 << 16;
/// Tries of a name for the temporary file: its own, then random ones.
constexpr int own_name_tries = 4, name_tries = 16;

QString system_error(int error)
{
    return qt_error_string(error) + '.';
}

/// Whether `path` still names the open file `descriptor`: a cleaner may have removed it, or a writer renamed it.
bool names_open_file(const QByteArray& path, int descriptor)
{
    struct stat named {};
    struct stat opened {};
    return ::lstat(path.constData(), &named) == 0 && ::fstat(descriptor, &opened) == 0 &&
           named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

/// Every byte, or the system's reason why not.
std::optional<int> write_all(int descriptor, const char* data, qint64 size)
{
    for (qint64 done = 0; done < size;) {
        const ssize_t written = ::write(descriptor, data + done, size_t(size - done));
        if (written < 0 && errno != EINTR)
            return errno;
        done += std::max<ssize_t>(written, 0);
    }
    return std::nullopt;
}

/// A new name, or a name gone, survives a power cut only once the folder is written too. Not every file system can be
/// asked.
void flush_folder_of(const QString& path)
{
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

} // namespace

void Disk::flush(QFileDevice& file)
{
    if (!file.flush())
        throw Failure(file.errorString() + '.');
    if (::fsync(file.handle()) != 0)
        throw Failure(system_error(errno));
}

void Disk::replace(const QString& from, const QString& to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw Failure(system_error(errno));
    flush_folder_of(to);
}

void Disk::remove(const QString& path)
{
    if (::unlink(QFile::encodeName(path).constData()) != 0) {
        if (errno == ENOENT)
            return;
        throw Failure(system_error(errno));
    }
    flush_folder_of(path);
}

bool AtomicFile::TemporaryFile::seek(qint64 position)
{
    return drain() && QFile::seek(position);
}

qint64 AtomicFile::TemporaryFile::size() const
{
    const_cast<TemporaryFile*>(this)->drain();
    return QFile::size();
}

qint64 AtomicFile::TemporaryFile::readData(char* data, qint64 size)
{
    return drain() ? QFile::readData(data, size) : -1;
}

qint64 AtomicFile::TemporaryFile::writeData(const char* data, qint64 size)
{
    if (pending.size() + size > write_piece && !drain())
        return -1;
    if (size < write_piece) {
        pending.append(data, size);
        return size;
    }
    if (const auto error = write_all(handle(), data, size)) {
        keep_error(*error);
        return -1;
    }
    return size;
}

bool AtomicFile::TemporaryFile::drain()
{
    if (!first_error.isEmpty())
        return false;
    const auto error = write_all(handle(), pending.constData(), pending.size());
    pending.resize(0);
    if (error)
        keep_error(*error);
    return !error;
}

void AtomicFile::TemporaryFile::keep_error(int error)
{
    first_error = qt_error_string(error);
    setErrorString(first_error); // for writers that ask the device
}

AtomicFile::AtomicFile(Disk& disk, const QString& path, const QString& known_as)
    : disk_(disk), path_(path), known_as_(known_as.isEmpty() ? path : known_as)
{
    if (!is_reachable(path))
        fail("its drive is not available.");
    open_temporary();
}

AtomicFile::~AtomicFile()
{
    // The lock keeps every cleaner away, so the name is still this file's.
    if (!committed_)
        ::unlink(QFile::encodeName(temporary_path()).constData());
    file_.close();
}

/// Takes the file's own temporary name, and with it what a cut-off write of the same file left there; or a random
/// one while another writer has that.
void AtomicFile::open_temporary()
{
    for (int attempt = 0; attempt < name_tries; ++attempt) {
        const bool own_name = attempt < own_name_tries;
        const QString name =
            own_name ? path_ + ".tmp"
                     : QString("%1.%2.tmp").arg(path_, QString::number(QRandomGenerator::global()->generate(), 16));
        const QByteArray native = QFile::encodeName(name);
        const int descriptor =
            ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | (own_name ? 0 : O_EXCL), 0666);
        if (descriptor < 0) {
            const int error = errno;
            if (error == EEXIST)
                continue;
            // Left by another user, perhaps, who alone may write it.
            if (own_name && (error == EACCES || error == EPERM)) {
                attempt = own_name_tries - 1;
                continue;
            }
            fail(system_error(error));
        }
        // A file system without locks cannot tell a live writer; the file is then taken.
        const bool locked = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
        if (!locked || !names_open_file(native, descriptor)) {
            ::close(descriptor);
            if (!locked)
                attempt = std::max(attempt, own_name_tries - 1);
            continue;
        }
        if (::ftruncate(descriptor, 0) != 0) {
            const int error = errno;
            ::close(descriptor);
            fail(system_error(error));
        }
        temporary_path_ = name;
        if (!file_.open(descriptor, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
            ::close(descriptor);
            fail(file_.errorString() + '.');
        }
        return;
    }
    fail("no temporary file can be made beside it.");
}

QFileDevice& AtomicFile::device()
{
    file_.drain();
    return file_;
}

void AtomicFile::write(QByteArrayView bytes)
{
    if (file_.write(bytes.data(), bytes.size()) != bytes.size())
        fail((file_.first_error.isEmpty() ? file_.errorString() : file_.first_error) + '.');
}

void AtomicFile::finish()
{
    if (finished_)
        return;
    if (!file_.drain())
        fail(file_.first_error + '.');
    try {
        disk_.flush(file_);
    } catch (const Failure& failure) {
        fail(failure.text());
    }
    finished_ = true;
}

void AtomicFile::commit()
{
    finish();
    try {
        disk_.replace(temporary_path(), path_);
    } catch (const Failure& failure) {
        fail(failure.text());
    }
    committed_ = true;
    file_.close();
}

void AtomicFile::fail(const QString& reason) const
{
    throw Failure(QString("The file %1 cannot be written: %2").arg(known_as_, reason));
}

void write_file(Disk& disk, const QString& path, QByteArrayView content)
{
    AtomicFile file(disk, path);
    file.write(content);
    file.commit();
}

void copy_file(Disk& disk, const QString& from, const QString& to)
{
    QFile source(from);
    const auto unreadable = [&] {
        return Failure(QString("The file %1 cannot be read: %2.").arg(from, source.errorString()));
    };
    if (!source.open(QIODevice::ReadOnly))
        throw unreadable();

    AtomicFile copy(disk, to);
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    while (const qint64 size = source.read(buffer.data(), buffer.size())) {
        if (size < 0)
            throw unreadable();
        copy.write({buffer.constData(), size});
    }
    copy.device().setPermissions(source.permissions() | QFile::WriteOwner);
    copy.commit();
}

void remove_unfinished_writes(const QString& folder, const QStringList& names)
{
    std::vector<QRegularExpression> targets;
    for (const QString& name : names) {
        targets.emplace_back(QRegularExpression::wildcardToRegularExpression(name),
                             QRegularExpression::CaseInsensitiveOption);
    }
    const auto is_target = [&](const QString& name) {
        return std::ranges::any_of(targets,
                                   [&](const QRegularExpression& target) { return target.match(name).hasMatch(); });
    };
    // The random part of a name taken while another writer had the file's own.
    static const QRegularExpression random_part(R"(\.[0-9a-f]{1,8}$)");

    for (const QString& name : file_names(folder).value_or(QStringList())) {
        if (!name.endsWith(u".tmp", Qt::CaseInsensitive))
            continue;
        const QString stem = name.chopped(4);
        if (!is_target(stem) && !is_target(QString(stem).remove(random_part)))
            continue;
        const QByteArray path = QFile::encodeName(QDir(folder).filePath(name));
        const int descriptor = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (descriptor < 0)
            continue;
        // Only a lock that this program holds tells that no writer lives.
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && names_open_file(path, descriptor))
            ::unlink(path.constData());
        ::close(descriptor);
    }
}

} // namespace korvane
