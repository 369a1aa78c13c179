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

/// The database and the system information file of a backup must not be of two backups, so every file is written
/// whole under a staged name first. Once all are, this note in the backup folder names them, and only then do they
/// take their names. A backup cut off before the note leaves the previous one as it was; one cut off after it is
/// finished by the next start, or by the next backup into that folder.
constexpr char unfinished_note[] = "unfinished_backup.txt";
constexpr char staged_suffix[] = ".new";

QString staged(const QString& path)
{
    return path + staged_suffix;
}

/// A progress that fills the percentages `from` to `to` of `whole`.
Progress stage(const Progress& whole, int from, int to)
{
    return [&whole, from, to](qint64 done, qint64 total) {
        whole(from + (to - from) * done / std::max<qint64>(total, 1), 100);
    };
}

/// What a backup copies besides the database.
QStringList other_files(Installation& site)
{
    QStringList names = file_names(site.tables_folder()).value_or(QStringList());
    // A journal belongs to the live database; beside the copy it would damage it. A temporary file is no part of the
    // installation.
    names.removeIf([](const QString& name) {
        return name.startsWith(Database::file_name, Qt::CaseInsensitive) || name.endsWith(".tmp", Qt::CaseInsensitive);
    });
    names.sort();
    return names;
}

QByteArray note_text(const QStringList& names)
{
    return ("Korvane was giving the files of a backup their names here when it stopped. Its next start finishes this "
            "if this is the backup folder of System Setup, and so does the next backup into this folder. By hand: each "
            "of these files that lies here with \".new\" added to its name is the newer one; remove that ending, "
            "replacing the older file, and then remove this note.\n\n" +
            names.join(u'\n') + '\n')
        .toUtf8();
}

/// The files that a note names, below its first paragraph.
QStringList noted_names(const QString& note)
{
    QStringList lines = QString::fromUtf8(read_file(note)).split(u'\n');
    const qsizetype gap = lines.indexOf(QString());
    lines = gap < 0 ? QStringList() : lines.mid(gap + 1);
    lines.removeAll(QString());
    return lines;
}

/// Gives the staged files of `names` their names, and then removes the note. Throws Failure.
void give_names(Disk& disk, const QString& folder, const QStringList& names)
{
    for (const QString& name : names) {
        const QString path = path_below(folder, {name});
        if (QFileInfo::exists(staged(path)))
            disk.replace(staged(path), path);
    }
    disk.remove(path_below(folder, {unfinished_note}));
}

/// Finishes a backup into `folder` that was cut off as its files took their names. Says whether there was one.
/// Throws Failure.
bool finish_named_files(Disk& disk, const QString& folder)
{
    const auto note = find_entry(folder, unfinished_note);
    if (!note)
        return false;
    give_names(disk, folder, noted_names(*note));
    return true;
}

/// A backup that was cut off before its note leaves its unfinished copies, one as large as the database, and the
/// whole ones under their staged names.
void remove_unfinished_copies(Installation& site, const QString& folder)
{
    QStringList names = {Database::file_name, unfinished_note};
    for (const QFileInfo& file : QDir(site.tables_folder()).entryInfoList(QDir::Files | QDir::Hidden))
        names << file.fileName();
    for (const QString& name : QStringList(names)) {
        names << staged(name);
        if (const auto left = find_entry(folder, staged(name)))
            QFile::remove(*left);
    }
    remove_unfinished_writes(folder, names);
}

void copy_database(Database& db, AtomicFile& file, const QString& shown_as, const Progress& progress)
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
        throw Failure(QString("The database cannot be copied to %1: %2.").arg(shown_as, error.what()));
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
    const QString left = find_entry(folder, Database::file_name)
                             ? QString("the previous backup in %1 was kept").arg(shown)
                             : QString("%1 holds no backup of the database").arg(shown);
    throw Failure(QString("The copy of the database failed its check, so %1. Run \"Validate Database\" to see "
                          "whether the database itself is damaged; if not, back up to another disk.")
                      .arg(left));
}

/// Writes every file of the backup whole under its staged name, and then the note that names them. Returns their
/// names. A failure takes away what it staged, and so leaves the previous backup as it was.
QStringList stage_files(Installation& site, const QString& folder, const Progress& progress)
{
    QStringList names;
    try {
        const QString database = path_below(folder, {Database::file_name});
        AtomicFile copy(site.disk(), staged(database), database);
        copy_database(site.db(), copy, database, stage(progress, 0, 20));
        check_copy(copy, folder, stage(progress, 20, 99));
        copy.commit();
        names << Database::file_name;
        for (const QString& name : other_files(site)) {
            copy_file(site.disk(), QDir(site.tables_folder()).filePath(name), staged(path_below(folder, {name})));
            names << name;
        }
        write_file(site.disk(), path_below(folder, {unfinished_note}), note_text(names));
    } catch (const Failure&) {
        for (const QString& name : names)
            QFile::remove(staged(path_below(folder, {name})));
        throw;
    }
    return names;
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

    finish_named_files(site.disk(), folder); // of a backup that was cut off, so that a failure of this one leaves it
    remove_unfinished_copies(site, folder);
    const QStringList names = stage_files(site, folder, progress);
    try {
        give_names(site.disk(), folder, names);
    } catch (const Failure& failure) {
        throw Failure(QString("The backup in %1 is not finished: %2 Korvane finishes it at its next start.")
                          .arg(QDir::toNativeSeparators(QDir::cleanPath(folder)), failure.text()));
    }

    progress(100, 100);
    mark_as_backed_up(site);
}

void remove_cut_backup(Installation& site)
{
    const QString folder = site.setup().backup_dir;
    if (folder.isEmpty() || backup_refusal(site, folder))
        return;
    const QString shown = QDir::toNativeSeparators(QDir::cleanPath(folder));
    try {
        if (finish_named_files(site.disk(), folder)) {
            site.prompts().message(
                QString("A backup into %1 stopped as its files took their names. They all have them now, so the "
                        "backup there is whole; since it did not finish then, it does not count as your last backup.")
                    .arg(shown),
                "System Backup", Severity::information);
        }
    } catch (const Failure& failure) {
        site.prompts().message(QString("A backup into %1 stopped as its files took their names, and it cannot be "
                                       "finished now: %2 Until it is, its database and the other files there may be "
                                       "of two backups, so make a new backup.")
                                   .arg(shown, failure.text()),
                               "System Backup", Severity::warning);
        return;
    }
    remove_unfinished_copies(site, folder);
}

} // namespace korvane
