#include "support/folders.h"

#include "platform/failure.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/mount.h>

namespace korvane::test {

QString source_folder()
{
    return KORVANE_SOURCE_DIR;
}

QString bin_folder()
{
    return KORVANE_BIN_DIR;
}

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

constexpr auto read_and_enter =
    QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

bool refuses_writes(const QString& folder)
{
    QFile probe(folder + "/.write probe");
    if (!probe.open(QIODevice::WriteOnly))
        return true;
    probe.remove();
    return false;
}

} // namespace

UnwritableFolder::UnwritableFolder(QString path) : path_(std::move(path))
{
    QFile::setPermissions(path_, read_and_enter);
    if (refuses_writes(path_))
        return;
    const QByteArray native = QFile::encodeName(path_);
    mounted_ = ::mount(native.constData(), native.constData(), nullptr, MS_BIND, nullptr) == 0;
    if (mounted_)
        ::mount(nullptr, native.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr);
    if (!refuses_writes(path_))
        ADD_FAILURE() << "This machine offers no way to make " << path_.toStdString() << " refuse writes.";
}

UnwritableFolder::~UnwritableFolder()
{
    if (mounted_)
        ::umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
    QFile::setPermissions(path_, read_and_enter | QFile::WriteOwner);
}

FullDisk::FullDisk(QString path, qint64 bytes) : path_(std::move(path))
{
    const QByteArray options = "size=" + QByteArray::number(bytes);
    mounted_ = ::mount("full", QFile::encodeName(path_).constData(), "tmpfs", 0, options.constData()) == 0;
    if (!mounted_)
        ADD_FAILURE() << "This machine offers no way to mount a small disk on " << path_.toStdString();
}

FullDisk::~FullDisk()
{
    if (mounted_)
        ::umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
}

} // namespace korvane::test
