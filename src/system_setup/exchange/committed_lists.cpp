#include "system_setup/exchange/committed_lists.h"

#include "platform/failure.h"
#include "platform/paths.h"

#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <sys/stat.h>
#include <unistd.h>

namespace korvane {
namespace {

QString pending_path(const QString& list, int token)
{
    return QString("%1.%2.pending").arg(list).arg(token, 8, 16, QChar(u'0'));
}

/// The heading of a list as text_list() writes it.
QString heading_of(const QString& path)
{
    constexpr qint64 longest_heading = 4096; // other files may hold no line end at all
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString line = QString::fromUtf8(file.readLine(longest_heading)).trimmed();
    return line.startsWith(u'\uFEFF') ? line.mid(1) : line;
}

bool same_file(const QString& one, const QString& other)
{
    struct stat first {};
    struct stat second {};
    return ::stat(QFile::encodeName(one).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(other).constData(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

/// Gives `list` the content of `pending`, or removes it if that is empty. The pending file stays, so that a cut before
/// the user is told of the list leaves it to the next start. Throws Failure.
void name_list(Disk& disk, const QString& pending, const QString& list)
{
    if (QFileInfo(pending).size() == 0) {
        if (QFile::exists(list) && !QFile::remove(list))
            throw Failure(QString("The file %1 cannot be removed.").arg(QDir::toNativeSeparators(list)));
        return;
    }
    if (same_file(pending, list))
        return; // named before a cut that came before the user was told
    // A second name for the pending file takes the list's in one step, however large it is. Where the file system
    // has no such names, a copy does.
    const QString linked = QString("%1.%2.tmp").arg(list, QString::number(QRandomGenerator::system()->generate(), 16));
    if (::link(QFile::encodeName(pending).constData(), QFile::encodeName(linked).constData()) != 0)
        return copy_file(disk, pending, list);
    try {
        disk.replace(linked, list);
    } catch (const Failure& failure) {
        ::unlink(QFile::encodeName(linked).constData());
        throw Failure(QString("The file %1 cannot be written: %2").arg(list, failure.text()));
    }
}

} // namespace

CommittedLists::CommittedLists(Disk& disk)
    // Drawn from the system, since a process may be a fork of another that drew the same numbers.
    : disk_(disk), token_(QRandomGenerator::system()->bounded(1, std::numeric_limits<int>::max()))
{
}

CommittedLists::~CommittedLists()
{
    for (const QString& list : staged_) {
        if (!troubles_.contains(list))
            QFile::remove(pending(list));
    }
}

std::optional<QString> CommittedLists::stage(const QString& path, const QByteArray& content)
{
    try {
        write_file(disk_, pending(path), content);
    } catch (const Failure& failure) {
        return failure.text().replace(pending(path), path); // the name that the user knows
    }
    staged_.push_back(path);
    return std::nullopt;
}

QString CommittedLists::stage_written(const QString& path)
{
    staged_.push_back(path);
    return pending(path);
}

void CommittedLists::mark(Database& db) const
{
    db.execute(QString("PRAGMA user_version = %1").arg(token_));
}

std::optional<QString> CommittedLists::finish()
{
    std::optional<QString> last;
    for (const QString& list : staged_) {
        try {
            name_list(disk_, pending(list), list);
        } catch (const Failure& failure) {
            troubles_[list] = failure.text(); // which names the file
            last = failure.text();
        }
    }
    return last;
}

std::optional<QString> CommittedLists::trouble(const QString& path) const
{
    const auto found = troubles_.find(path);
    return found == troubles_.end() ? std::nullopt : std::optional(found->second);
}

QString CommittedLists::pending(const QString& path) const
{
    return pending_path(path, token_);
}

std::vector<FinishedList> finish_cut_lists(Installation& site, const QString& folder, const QStringList& names)
{
    if (folder.isEmpty() || !folder_exists(folder))
        return {}; // the lists wait for a start that finds their folder
    QStringList leftovers;
    for (const QString& name : names)
        leftovers << name << name + ".*.pending";
    remove_unfinished_writes(folder, leftovers);

    static const QRegularExpression pending_name(R"(^(.+)\.([0-9a-f]{8})\.pending$)");
    const int committed = site.db().value<int>("PRAGMA user_version");
    std::vector<FinishedList> finished;
    for (const QString& name : file_names(folder).value_or(QStringList())) {
        const QRegularExpressionMatch match = pending_name.match(name);
        if (!match.hasMatch() || !names.contains(match.captured(1), Qt::CaseInsensitive))
            continue;
        const QString pending = QDir(folder).filePath(name);
        const QString list = QDir(folder).filePath(match.captured(1));
        if (match.captured(2).toInt(nullptr, 16) != committed) {
            QFile::remove(pending);
        } else if (QFileInfo(pending).size() == 0) {
            QFile::remove(list);
            QFile::remove(pending);
        } else {
            const QString heading = heading_of(pending);
            try {
                name_list(site.disk(), pending, list);
                finished.push_back({list, heading, pending});
            } catch (const Failure& failure) {
                finished.push_back({pending, heading, {}, failure.text()});
            }
        }
    }
    return finished;
}

} // namespace korvane
