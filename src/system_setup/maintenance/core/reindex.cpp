#include "system_setup/maintenance/core/reindex.h"

#include "database/integrity.h"
#include "database/sqlite_failure.h"
#include "platform/atomic_file.h"
#include "platform/paths.h"

#include <QDir>
#include <QScopeGuard>
#include <SQLiteCpp/Backup.h>
#include <sqlite3.h>

namespace korvane {
namespace {

struct UndroppableIndex {};

/// `address2` alone keeps the indexes that are not described.
QStringList indexes_to_remove(Database& db, const Table& table)
{
    QStringList names =
        db.texts("SELECT name FROM sqlite_schema WHERE type = 'index' AND tbl_name = ? AND sql NOT NULL", {table.name});
    if (table.name == u"address2") {
        names.removeIf([&](const QString& name) {
            return std::ranges::none_of(table.indexes(), [&](const Tag& tag) { return table.index_name(tag) == name; });
        });
    }
    return names;
}

void drop_index(Database& db, const QString& name)
{
    try {
        db.execute("DROP INDEX " + quoted(name));
    } catch (const Failure&) {
        throw UndroppableIndex();
    }
}

void require_unique_key(Database& db, const Table& table, const Tag& tag)
{
    const QString key = tag.key.isEmpty() ? tag.name : tag.key;
    if (const auto shared = db.first<QString>(QString("SELECT %1 FROM %2 NOT INDEXED GROUP BY %1 HAVING count(*) > 1")
                                                  .arg(quoted(key), quoted(table.name))))
        throw Failure(QString("The indexes cannot be rebuilt: the table %1 has more than one row with the %2 \"%3\".")
                          .arg(table.name, key, *shared));
}

void build_index(Database& db, const Table& table, const Tag& tag)
{
    try {
        db.execute(table.create_index_sql(tag));
    } catch (const Failure&) {
        if (tag.primary)
            require_unique_key(db, table, tag); // says more than SQLite does
        throw;
    }
}

/// How much work one index of the table is, roughly.
qint64 weight(Database& db, const Table& table)
{
    return 1 + db.value<qint64>("SELECT max(rowid) FROM " + quoted(table.name));
}

void rebuild(Database& db, const Progress& progress)
{
    std::vector<Table> indexed = tables();
    std::erase_if(indexed, [](const Table& table) { return table.indexes().empty(); });
    qint64 total = 0;
    for (const Table& table : indexed)
        total += weight(db, table) * std::ssize(table.indexes());

    for (const Table& table : indexed) {
        for (const QString& name : indexes_to_remove(db, table)) {
            drop_index(db, name);
            progress(0, total);
        }
    }

    qint64 done = 0;
    for (const Table& table : indexed) {
        for (const Tag& tag : table.indexes()) {
            build_index(db, table, tag);
            progress(done += weight(db, table), total);
        }
    }
}

/// Leaves the indexes behind without reading their pages.
void abandon_indexes(Database& db)
{
    db.execute("PRAGMA writable_schema = ON");
    for (const Table& table : tables()) {
        for (const QString& name : indexes_to_remove(db, table))
            db.execute("DELETE FROM sqlite_schema WHERE type = 'index' AND name = ?", {name});
    }
    db.execute("PRAGMA writable_schema = RESET");
    db.execute("VACUUM");
}

/// The work folders of this run and of runs that were cut off, which nobody else uses while the database is held
/// exclusively. Earlier versions named them "reindex.XXXXXX".
QFileInfoList work_folders(const Database& db)
{
    return QDir(db.folder()).entryInfoList({"reindex.*"}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
}

void remove_work_folders(const Database& db)
{
    for (const QFileInfo& folder : work_folders(db)) {
        if (!folder.isSymLink())
            QDir(folder.filePath()).removeRecursively();
        if (QFileInfo::exists(folder.filePath()))
            throw Failure(QString("The folder %1, which a rebuild of the indexes left, cannot be removed.")
                              .arg(folder.filePath()));
    }
}

/// Works on a copy, which then replaces the database's content in one transaction.
void rebuild_in_copy(Database& db, const Progress& progress)
{
    const QDir folder(db.folder() + "/reindex.tmp");
    make_folder(folder.path());
    const auto remove = qScopeGuard([&] { QDir(folder.path()).removeRecursively(); });
    Disk disk;
    copy_file(disk, db.path(), folder.filePath(Database::file_name));

    Database copy(folder.path());
    abandon_indexes(copy);
    copy.transaction([&] { rebuild(copy, progress); });
    translated(db.connection(), [&] {
        if (const int result = SQLite::Backup(db.connection(), copy.connection()).executeStep(); result != SQLITE_DONE)
            throw SQLite::Exception(sqlite3_errstr(result), result);
    });
}

} // namespace

void reindex(Database& db, const Progress& progress)
{
    db.exclusively([&] {
        remove_work_folders(db);
        try {
            db.transaction([&] { rebuild(db, progress); });
        } catch (const UndroppableIndex&) {
            // An index with a damaged page cannot be dropped, and it is the very one that needs rebuilding.
            rebuild_in_copy(db, progress);
        }
        // Every index was just built from its table, so only the pages and rows are left to look at.
        require_sound(db.path(), "The indexes were rebuilt", Scrutiny::structure);
    });
}

} // namespace korvane
