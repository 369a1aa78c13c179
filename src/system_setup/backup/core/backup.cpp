#include "system_setup/backup/core/backup.h"

#include "database/integrity.h"
#include "database/sqlite_failure.h"
#include "platform/paths.h"
#include "records/system_information.h"

#include <QDir>
#include <SQLiteCpp/Backup.h>
#include <sqlite3.h>

namespace korvane {
namespace {

constexpr int pages_per_step = 1024;

/// A progress that fills the percentages `from` to `to` of `whole`.
Progress stage(const Progress& whole, int from, int to)
{
    return [&whole, from, to](qint64 done, qint64 total) {
        whole(from + (to - from) * done / std::max<qint64>(total, 1), 100);
    };
}

/// A backup that was cut off leaves its unfinished copies, one as large as the database.
void remove_unfinished_copies(Installation& site, const QString& folder)
{
    QStringList names = {Database::file_name};
    for (const QFileInfo& file : QDir(site.tables_folder()).entryInfoList(QDir::Files | QDir::Hidden))
        names << file.fileName();
    remove_unfinished_writes(folder, names);
}

void copy_database(Database& db, AtomicFile& file, const Progress& progress)
{
    try {
        SQLite::Database copy(file.temporary_path().toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX);
        // Nothing to protect yet: the file is flushed as a whole, and only then gets its name.
        copy.exec("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF");
        SQLite::Backup backup(copy, db.connection());
        for (int result; (result = backup.executeStep(pages_per_step)) != SQLITE_DONE;) {
            if (result != SQLITE_OK)
                throw SQLite::Exception(sqlite3_errstr(result), result);
            progress(backup.getTotalPageCount() - backup.getRemainingPageCount(), backup.getTotalPageCount());
        }
    } catch (const SQLite::Exception& error) {
        throw Failure(QString("The database cannot be copied to %1: %2.").arg(file.path(), error.what()));
    }
    file.finish();
}

/// A copy that fails its check is not kept, and the failure says what the folder then holds: the previous backup, if
/// there was one.
void check_copy(const AtomicFile& file, const QString& folder, const Progress& progress)
{
    if (integrity_findings(file.temporary_path(), progress).isEmpty())
        return;
    const QString shown = QDir::toNativeSeparators(QDir::cleanPath(folder));
    const QString left = QFileInfo::exists(file.path()) ? QString("the previous backup in %1 was kept").arg(shown)
                                                        : QString("%1 holds no backup of the database").arg(shown);
    throw Failure(QString("The copy of the database failed its check, so %1. Run \"Validate Database\" to see "
                          "whether the database itself is damaged; if not, back up to another disk.")
                      .arg(left));
}

void copy_other_files(Installation& site, const QString& folder)
{
    QStringList names = file_names(site.tables_folder()).value_or(QStringList());
    names.sort();
    for (const QString& name : names) {
        // A journal belongs to the live database; beside the copy it would damage it. A temporary file is no part of
        // the installation.
        if (!name.startsWith(Database::file_name, Qt::CaseInsensitive) && !name.endsWith(".tmp", Qt::CaseInsensitive))
            copy_file(site.disk(), QDir(site.tables_folder()).filePath(name), path_below(folder, {name}));
    }
}

/// A backup is wanted most when the installation's own disk no longer takes a write, and it is whole by now.
void mark_as_backed_up(Installation& site)
{
    try {
        update_setup(site.db(), {{"download_date", site.today()}, {"backedup", true}});
    } catch (const Failure& failure) {
        site.prompts().message("The backup was made, but its date could not be recorded.\n\n" + failure.text(),
                               "System Backup", Severity::warning);
    }
}

} // namespace

std::optional<QString> backup_refusal(Installation& site, const QString& folder)
{
    if (!folder_exists(folder))
        return "Backup directory not found.";
    if (is_same_file(folder, site.tables_folder()))
        return "That directory holds the database itself. Choose another one for the backup.";
    return std::nullopt;
}

void back_up(Installation& site, const QString& folder, const Progress& progress)
{
    if (const auto refusal = backup_refusal(site, folder))
        throw Failure(*refusal);

    Setup reported = site.setup();
    reported.backup_dir = folder;
    write_system_information(site, utilities_version, reported);

    remove_unfinished_copies(site, folder);
    AtomicFile copy(site.disk(), path_below(folder, {Database::file_name}));
    copy_database(site.db(), copy, stage(progress, 0, 20));
    check_copy(copy, folder, stage(progress, 20, 99));
    copy_other_files(site, folder);
    copy.commit();

    progress(100, 100);
    mark_as_backed_up(site);
}

void remove_cut_backup(Installation& site)
{
    const QString folder = site.setup().backup_dir;
    if (!folder.isEmpty() && !backup_refusal(site, folder))
        remove_unfinished_copies(site, folder);
}

} // namespace korvane
