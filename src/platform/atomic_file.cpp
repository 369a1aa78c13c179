#include "platform/atomic_file.h"

#include "platform/failure.h"
#include "platform/paths.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace korvane {

void Disk::flush(QFileDevice& file)
{
    if (!file.flush())
        throw Failure(file.errorString() + '.');
    if (::fsync(file.handle()) != 0)
        throw Failure(qt_error_string() + '.');
}

void Disk::replace(const QString& from, const QString& to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw Failure(qt_error_string() + '.');

    // The new name survives a power cut only once the folder is written too. Not every file system can be asked.
    const int folder = ::open(QFile::encodeName(QFileInfo(to).absolutePath()).constData(), O_RDONLY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

qint64 AtomicFile::WatchedFile::writeData(const char* data, qint64 size)
{
    const qint64 written = QFile::writeData(data, size);
    if (written != size && first_error.isEmpty())
        first_error = errorString();
    return written;
}

AtomicFile::AtomicFile(Disk& disk, const QString& path) : disk_(disk), path_(path)
{
    if (!is_reachable(path))
        fail("its drive is not available.");
    file_.setFileName(QString("%1.%2.tmp").arg(path, QString::number(QRandomGenerator::global()->generate(), 16)));
    if (!file_.open(QIODevice::ReadWrite | QIODevice::NewOnly))
        fail(file_.errorString() + '.');
}

AtomicFile::~AtomicFile()
{
    file_.close();
    if (!committed_)
        QFile::remove(temporary_path()); // file_.remove() would do nothing after a failed flush
}

void AtomicFile::write(QByteArrayView bytes)
{
    if (file_.write(bytes.data(), bytes.size()) != bytes.size())
        fail(file_.errorString() + '.');
}

void AtomicFile::finish()
{
    if (finished_)
        return;
    if (!file_.first_error.isEmpty())
        fail(file_.first_error + '.');
    try {
        disk_.flush(file_);
    } catch (const Failure& failure) {
        fail(failure.text());
    }
    file_.close();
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
}

void AtomicFile::fail(const QString& reason) const
{
    throw Failure(QString("The file %1 cannot be written: %2").arg(path_, reason));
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

} // namespace korvane
