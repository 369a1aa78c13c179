/*
 * Locks a folder through flock on a descriptor of the folder itself, which needs no lock file and
 * lasts until the descriptor is closed.
 */
#include "platform/folder_lock.h"

#include "platform/failure.h"

#include <QFile>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace korvane {

FolderLock::FolderLock(const QString& folder)
    : descriptor_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (descriptor_ < 0)
        throw Failure(QString("The folder %1 cannot be opened: %2.").arg(folder, qt_error_string()));
}

FolderLock::~FolderLock()
{
    ::close(descriptor_);
}

bool FolderLock::acquire(Access access)
{
    // A second call on the same descriptor converts the lock already held instead of adding
    // another.
    if (::flock(descriptor_, (access == Access::shared ? LOCK_SH : LOCK_EX) | LOCK_NB) == 0)
        return held_ = true;

    // A refused change from shared to exclusive has given the shared lock up.
    held_ = held_ && ::flock(descriptor_, LOCK_SH | LOCK_NB) == 0;
    return false;
}

} // namespace korvane
