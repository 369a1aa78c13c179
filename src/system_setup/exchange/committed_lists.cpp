#include "system_setup/exchange/committed_lists.h"

#include "platform/failure.h"
#include "platform/paths.h"
#include "records/text_lists.h"
#include "system_setup/exchange/data_sets/core/set_writer.h"
#include "system_setup/exchange/transfer/core/outgoing_files.h"

#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <ranges>
#include <sys/stat.h>
#include <unistd.h>

namespace korvane {
namespace {

/// Beside the database: the tokens of committed work, other than the database's own, whose files may wait for names.
constexpr char earlier_tokens[] = "committed_tokens.txt";

QString pending_ending(int token)
{
    return QString(".%1.pending").arg(token, 8, 16, QChar(u'0'));
}

QString pending_path(const QString& list, int token)
{
    return list + pending_ending(token);
}

/// The folders that the files of committed work are put into, each with the names that they take there.
std::vector<std::pair<QString, QStringList>> pending_places(Installation& site)
{
    const Setup setup = site.setup();
    return {{setup.download, outgoing_names(setup)},
            {setup.upload, {incoming_list}},
            {site.folder(), {sent_list, imported_list, exported_list}}};
}

/// Whether a file of `token`'s work may still wait for its name: one does, or a folder cannot be looked into, or an
/// export's set waits for its marker.
bool may_wait_for_names(Installation& site, int token)
{
    if (marker_waits_for(site, token))
        return true;
    const QString ending = pending_ending(token);
    for (const auto& [folder, names] : pending_places(site)) {
        if (folder.isEmpty())
            continue; // nothing is ever put there
        const auto found = folder_exists(folder) ? file_names(folder) : std::nullopt;
        if (!found)
            return true;
        for (const QString& name : *found) {
            if (name.endsWith(ending, Qt::CaseInsensitive) &&
                names.contains(name.chopped(ending.size()), Qt::CaseInsensitive))
                return true;
        }
    }
    return false;
}

QString earlier_tokens_path(Installation& site)
{
    return path_below(site.folder(), {earlier_tokens});
}

QList<int> remembered_tokens(Installation& site)
{
    QFile file(earlier_tokens_path(site));
    QList<int> tokens;
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (const int token = line.trimmed().toInt(); token != 0)
                tokens << token;
        }
    }
    return tokens;
}

/// Throws Failure.
void remember_tokens(Installation& site, const QList<int>& tokens)
{
    if (tokens.isEmpty())
        return site.disk().remove(earlier_tokens_path(site));
    QByteArray content;
    for (const int token : tokens)
        content += QByteArray::number(token) + '\n';
    write_file(site.disk(), earlier_tokens_path(site), content);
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

CommittedLists::CommittedLists(Installation& site)
    // Drawn from the system, since a process may be a fork of another that drew the same numbers.
    : site_(site), disk_(site.disk()), token_(QRandomGenerator::system()->bounded(1, std::numeric_limits<int>::max()))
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
    // The database holds one token. A later one would have the files that still wait for the earlier's taken for work
    // that was taken back, so the earlier is kept beside it: written before this transaction commits, and right
    // whether it does or not.
    const int replaced = db.value<int>("PRAGMA user_version");
    if (replaced != 0 && replaced != token_ && may_wait_for_names(site_, replaced)) {
        QList<int> tokens = remembered_tokens(site_);
        if (!tokens.contains(replaced)) {
            try {
                remember_tokens(site_, tokens << replaced);
            } catch (const Failure& failure) {
                throw Failure(QString("Files of your last transfer or export still wait to take their names, and "
                                      "Korvane cannot note that beside the database: %1")
                                  .arg(failure.text()));
            }
        }
    }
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
    // Oldest first, as they were replaced; the database's own is the newest.
    QList<int> committed = remembered_tokens(site);
    committed << site.db().value<int>("PRAGMA user_version");

    // Of a file that later work wrote again, only the newest is put in place; the others and those of work that was
    // taken back go.
    std::map<QString, std::pair<qsizetype, QString>> newest; // by the file's name in lower case: the token's rank
    for (const QString& name : file_names(folder).value_or(QStringList())) {
        const QRegularExpressionMatch match = pending_name.match(name);
        if (!match.hasMatch() || !names.contains(match.captured(1), Qt::CaseInsensitive))
            continue;
        const qsizetype rank = committed.lastIndexOf(match.captured(2).toInt(nullptr, 16));
        auto& [best, kept] = newest.try_emplace(match.captured(1).toLower(), -1, QString()).first->second;
        if (rank > best) {
            if (!kept.isEmpty())
                QFile::remove(QDir(folder).filePath(kept));
            best = rank;
            kept = name;
        } else {
            QFile::remove(QDir(folder).filePath(name));
        }
    }

    std::vector<FinishedList> finished;
    for (const auto& newest_of_name : newest) {
        const auto& [rank, name] = newest_of_name.second;
        const QString pending = QDir(folder).filePath(name);
        const QString list = QDir(folder).filePath(pending_name.match(name).captured(1));
        if (rank < 0) {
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

bool is_committed(Installation& site, int token)
{
    return token != 0 &&
           (token == site.db().value<int>("PRAGMA user_version") || remembered_tokens(site).contains(token));
}

void forget_settled_tokens(Installation& site)
{
    const QList<int> remembered = remembered_tokens(site);
    QList<int> kept;
    for (const int token : remembered) {
        if (may_wait_for_names(site, token))
            kept << token;
    }
    if (kept == remembered)
        return;
    try {
        remember_tokens(site, kept);
    } catch (const Failure&) {
        // Kept a while longer, which costs nothing: the next start asks again.
    }
}

} // namespace korvane
