#pragma once

#include <QStringList>
#include <optional>

namespace korvane {

/// `text` as one file or folder name that stays inside its folder. Ordinary names are only trimmed.
QString safe_component(const QString& text);

/// False for a blank path, and for a drive-letter or network-share path on a system that has neither.
bool is_reachable(const QString& path);
/// Whether a stored folder setting names a folder that is there.
bool folder_exists(const QString& folder);
bool is_same_file(const QString& a, const QString& b);
/// `folder` trimmed and ending in a separator; blank stays blank.
QString with_separator(const QString& folder);

/// The path of the entry `name` of `folder`, found without regard to letter case.
std::optional<QString> find_entry(const QString& folder, const QString& name);
/// Whether `path`, its links followed, lies inside `folder`, its links followed. False if either is not there.
bool stays_inside(const QString& path, const QString& folder);
/// The path below `root` through `names`, each made safe and spelled as it is on disk if it exists in any case. A
/// Failure if an entry of that path is a link that leads out of `root`.
QString path_below(const QString& root, const QStringList& names);

/// The names of the files in `folder`, without its folders and the links that lead out of it, in the order in which
/// the file system keeps them; nothing if it cannot be listed. Over a folder of thousands of files this takes a
/// fraction of the time of QDir.
std::optional<QStringList> file_names(const QString& folder);

/// Makes a folder with its parents. Throws Failure, with the system's reason.
void make_folder(const QString& folder);
/// The whole content of a file. Throws Failure.
QByteArray read_file(const QString& path);

} // namespace korvane
