/*
 * Builds paths from names that may be unfit for this system, and reads or creates what lies at
 * them. Several functions first ask is_reachable(), because a path with a Windows drive would
 * otherwise count here as a relative name. path_below() joins the helpers: it cleans each name,
 * looks for an existing entry in any letter case and refuses links that lead out. The lookups
 * report absence in their result, while path_below(), make_folder() and read_file() throw Failure.
 */
#include "platform/paths.h"

#include "platform/failure.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QScopeGuard>
#include <filesystem>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace korvane {

// Makes one path component of any text: " a/b:c " becomes "a_b_c". An empty text stays empty, and
// callers have to deal with that.
QString safe_component(const QString& text)
{
    QString name = text.trimmed();
    for (QChar& character : name) {
        if (character < u' ' || QStringView(u"/\\:*?\"<>|").contains(character))
            character = u'_';
    }
    // A name of dots alone, such as "..", would lead to another folder, so it becomes "__".
    if (name.count(u'.') == name.size())
        name.fill(u'_');
    return name;
}

// Judges by the form of the text alone, without touching the disk. Where the separator is a slash,
// "C:\data" and "\\host\share" are refused; on Windows any text that is not blank passes.
bool is_reachable(const QString& path)
{
    const QString text = path.trimmed();
    const bool on_drive = text.size() >= 2 && text[0].isLetter() && text[1] == u':';
    const bool system_has_drives = QDir::separator() == u'\\';
    return !text.isEmpty() && (system_has_drives || !(on_drive || text.startsWith(u"\\\\")));
}

bool folder_exists(const QString& folder)
{
    return is_reachable(folder) && QFileInfo(folder.trimmed()).isDir();
}

bool is_same_file(const QString& a, const QString& b)
{
    // The error code keeps a missing file from throwing; the answer is then false.
    std::error_code missing;
    return std::filesystem::equivalent(a.toStdU16String(), b.toStdU16String(), missing);
}

QString with_separator(const QString& folder)
{
    const QString text = folder.trimmed();
    // An empty folder stays empty, since a separator alone would name the root.
    if (text.isEmpty() || text.endsWith(u'/') || text.endsWith(u'\\'))
        return text;
    // An unreachable path is a Windows one, so it keeps its own kind of separator.
    return text + (is_reachable(text) ? QDir::separator() : QChar(u'\\'));
}

std::optional<QString> find_entry(const QString& folder, const QString& name)
{
    if (!is_reachable(folder) || name.isEmpty())
        return std::nullopt;

    const QDir directory(folder.trimmed());
    // The exact spelling wins. Otherwise the first entry that differs only in case is taken, in
    // whatever order the folder lists them.
    if (directory.exists(name))
        return directory.filePath(name);
    for (QDirIterator entries(directory); entries.hasNext();) {
        entries.next();
        if (entries.fileName().compare(name, Qt::CaseInsensitive) == 0)
            return entries.filePath();
    }
    return std::nullopt;
}

bool stays_inside(const QString& path, const QString& folder)
{
    const QString resolved = QFileInfo(path).canonicalFilePath();
    // The closing separator keeps "/data/ab" from counting as inside "/data/a". Both paths are
    // resolved first, so links and ".." are followed, and a missing path gives an empty text and
    // thus false.
    const QString inside = with_separator(QFileInfo(folder.trimmed()).canonicalFilePath());
    return !resolved.isEmpty() && inside.size() > 1 && resolved.startsWith(inside);
}

QString path_below(const QString& root, const QStringList& names)
{
    QString path = root.trimmed();
    for (const QString& text : names) {
        const QString name = safe_component(text);
        if (name.isEmpty())
            continue;
        const auto entry = find_entry(path, name);
        if (entry && QFileInfo(*entry).isSymLink() && !stays_inside(*entry, root))
            throw Failure(QString("%1 is a link that leads out of the folder %2, so it is not used.")
                              .arg(QDir::toNativeSeparators(*entry), QDir::toNativeSeparators(root.trimmed())));
        // An entry on disk lends its own spelling; a missing one is appended as cleaned. With only
        // "/r/pool" there, root "/r" and the names "Pool" and "a/b" give "/r/pool/a_b", so the
        // result need not exist.
        path = entry.value_or(with_separator(path) + name);
    }
    return path;
}

// No value means that the folder could not be read; an empty list means that it holds no files.
std::optional<QStringList> file_names(const QString& folder)
{
    if (!is_reachable(folder))
        return std::nullopt;
    QStringList names;
#ifdef Q_OS_UNIX
    DIR* const directory = opendir(QFile::encodeName(folder.trimmed()).constData());
    if (directory == nullptr)
        return std::nullopt;
    const auto close = qScopeGuard([directory] { closedir(directory); });
    while (const dirent* entry = readdir(directory)) {
        bool is_file = entry->d_type == DT_REG;
        bool is_link = entry->d_type == DT_LNK;
        // Some file systems do not give the type with the entry, so it is asked for without
        // following a link.
        if (entry->d_type == DT_UNKNOWN) {
            struct stat status {};
            is_link =
                fstatat(dirfd(directory), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode);
            is_file = !is_link && S_ISREG(status.st_mode);
        }
        // A link counts as a file only if it leads to a regular file inside this folder; a
        // dangling one fails the query and is left out.
        if (is_link) {
            struct stat status {};
            const QString name = QFile::decodeName(entry->d_name);
            is_file = fstatat(dirfd(directory), entry->d_name, &status, 0) == 0 && S_ISREG(status.st_mode) &&
                      stays_inside(QDir(folder.trimmed()).filePath(name), folder);
        }
        if (is_file)
            names << QFile::decodeName(entry->d_name);
    }
#else
    const QDir directory(folder.trimmed());
    if (!directory.exists())
        return std::nullopt;
    names = directory.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
#endif
    return names;
}

void make_folder(const QString& folder)
{
    const auto refused = [&](const QString& reason) {
        return Failure(QString("The folder %1 cannot be created: %2.").arg(folder, reason));
    };
    if (!is_reachable(folder))
        throw refused("its drive is not available");
    std::error_code error;
    // A folder that exists already is no error, and missing parents are created too.
    std::filesystem::create_directories(folder.toStdU16String(), error);
    if (error)
        throw refused(QString::fromStdString(error.message()));
}

QByteArray read_file(const QString& path)
{
    QFile file(path);
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // Checked after the reading, because readAll() returns an empty or shortened content on
    // failure, which would look like a genuine file.
    if (file.error() != QFile::NoError || !file.isOpen())
        throw Failure(QString("The file %1 cannot be read: %2.").arg(path, file.errorString()));
    return content;
}

} // namespace korvane
