#include "system_setup/exchange/committed_lists.h"

#include "platform/failure.h"
#include "platform/paths.h"

#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace korvane {
namespace {

QString pending_path(const QString& list, int token)
{
    return QString("%1.%2.pending").arg(list).arg(token, 8, 16, QChar(u'0'));
}

/// The heading of a list as text_list() writes it.
QString heading_of(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString line = QString::fromUtf8(file.readLine()).trimmed();
    return line.startsWith(u'\uFEFF') ? line.mid(1) : line;
}

/// Gives `list` the content of `pending`, or removes it if that is empty. The pending file stays, so that a cut before
/// the user is told of the list leaves it to the next start. Throws Failure.
void name_list(Disk& disk, const QString& pending, const QString& list)
{
    if (QFileInfo(pending).size() > 0)
        copy_file(disk, pending, list);
    else
        QFile::remove(list);
}

} // namespace

CommittedLists::CommittedLists(Disk& disk)
    : disk_(disk), token_(QRandomGenerator::global()->bounded(1, std::numeric_limits<int>::max()))
{
}

CommittedLists::~CommittedLists()
{
    for (const QString& list : staged_)
        QFile::remove(pending_path(list, token_));
}

std::optional<QString> CommittedLists::stage(const QString& path, const QByteArray& content)
{
    try {
        write_file(disk_, pending_path(path, token_), content);
    } catch (const Failure& failure) {
        return failure.text();
    }
    staged_.push_back(path);
    return std::nullopt;
}

void CommittedLists::mark(Database& db) const
{
    db.execute(QString("PRAGMA user_version = %1").arg(token_));
}

std::optional<QString> CommittedLists::finish()
{
    std::optional<QString> trouble;
    for (const QString& list : staged_) {
        try {
            name_list(disk_, pending_path(list, token_), list);
        } catch (const Failure& failure) {
            trouble = failure.text(); // which names the list
        }
    }
    return trouble;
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
            } catch (const Failure&) {
                finished.push_back({pending, heading, {}});
            }
        }
    }
    return finished;
}

} // namespace korvane
