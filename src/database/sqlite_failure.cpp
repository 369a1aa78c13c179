/*
 * Turns an SQLite error into a message that names the database's folder; translated() throws the
 * result in place of the SQLite exception.
 */
#include "database/sqlite_failure.h"

#include <QFileInfo>
#include <sqlite3.h>

namespace korvane {

Failure sqlite_failure(const SQLite::Exception& error, const QString& path)
{
    const QString subject = "The database in " + QFileInfo(path).absolutePath();
    // The low byte is the primary code, so extended codes share its case: SQLITE_BUSY_SNAPSHOT,
    // 517, gives 517 & 0xff = 5, which is SQLITE_BUSY.
    switch (error.getErrorCode() & 0xff) {
    case SQLITE_BUSY:
        return Failure(subject + " is locked by another program.");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return Failure(subject + " is damaged. Restore it from a backup.");
    case SQLITE_FULL:
        return Failure(subject + " cannot grow: the disk is full.");
    case SQLITE_READONLY:
        return Failure(subject + " cannot be written: the file or its folder is read-only.");
    case SQLITE_CANTOPEN:
        return Failure(subject + " cannot be opened or written. Check that its folder is there and can be written to.");
    default:
        return Failure(QString("%1 reported an error: %2.").arg(subject, error.what()));
    }
}

} // namespace korvane
