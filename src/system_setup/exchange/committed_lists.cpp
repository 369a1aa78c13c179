#include "system_setup/exchange/committed_lists.h"

#include "platform/failure.h"
#include "platform/paths.h"
#include "records/text_lists.h"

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
/// Beside the database: the pending files of lists that wait for their names although the user has been told of them.
constexpr char told_lists[] = "told_lists.txt";

/// A pending file's name: the name that it is to take, and the token of its work.
const QRegularExpression& pending_name()
{
    static const QRegularExpression name(R"(^(.+)\.([0-9a-f]{8})\.pending$)");
    return name;
}

QString pending_ending(int token)
{
    return QString(".%1.pending").arg(token, 8, 16, QChar(u'0'));
}

QString pending_path(const QString& list, int token)
{
    return list + pending_ending(token);
}

/// Whether a file of `token`'s work may still wait for its name: one does, or a folder cannot be looked into, or other
/// work of it waits for a start.
bool may_wait_for_names(Installation& site, int token)
{
    const QString ending = pending_ending(token);
    for (const auto& [folder, names, tell, waits] : committed_files(site)) {
        if (waits && waits(site, token))
            return true;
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

QString told_lists_path(Installation& site)
{
    return path_below(site.folder(), {told_lists});
}

QStringList note_lines(const QString& path)
{
    QFile file(path);
    QStringList lines;
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (!line.trimmed().isEmpty())
                lines << QString::fromUtf8(line.trimmed());
        }
    }
    return lines;
}

/// Throws Failure.
void write_note(Disk& disk, const QString& path, const QStringList& lines)
{
    if (lines.isEmpty())
        return disk.remove(path);
    write_file(disk, path, (lines.join(u'\n') + u'\n').toUtf8());
}

QList<int> remembered_tokens(Installation& site)
{
    QList<int> tokens;
    for (const QString& line : note_lines(earlier_tokens_path(site))) {
        if (const int token = line.toInt(); token != 0)
            tokens << token;
    }
    return tokens;
}

/// Throws Failure.
void remember_tokens(Installation& site, const QList<int>& tokens)
{
    QStringList lines;
    for (const int token : tokens)
        lines << QString::number(token);
    write_note(site.disk(), earlier_tokens_path(site), lines);
}

/// The tokens of committed work whose files may wait for their names, oldest first: the database's own is the newest.
QList<int> committed_tokens(Installation& site)
{
    return remembered_tokens(site) << site.db().value<int>("PRAGMA user_version");
}

/// The file that holds the newest lists of `list` that committed work left: its pending file while that waits for the
/// name, or the list itself.
QString newest_lists(Installation& site, const QString& list)
{
    const QFileInfo info(list);
    const QList<int> committed = committed_tokens(site);
    qsizetype newest = -1;
    QString found = list;
    for (const QString& name : file_names(info.path()).value_or(QStringList())) {
        const QRegularExpressionMatch match = pending_name().match(name);
        if (!match.hasMatch() || match.captured(1).compare(info.fileName(), Qt::CaseInsensitive) != 0)
            continue;
        if (const qsizetype rank = committed.lastIndexOf(match.captured(2).toInt(nullptr, 16)); rank > newest) {
            newest = rank;
            found = QDir(info.path()).filePath(name);
        }
    }
    return found;
}

/// A file that no start would finish would be lost to a cut, so every file is to be declared.
void check_declared(Installation& site, const QString& path)
{
    const QFileInfo file(path);
    const bool declared = std::ranges::any_of(committed_files(site), [&](const CommittedFiles& place) {
        return !place.folder.isEmpty() && QDir(place.folder.trimmed()).canonicalPath() == file.dir().canonicalPath() &&
               place.names.contains(file.fileName(), Qt::CaseInsensitive);
    });
    if (!declared) {
        throw Failure(
            QString("Korvane cannot write %1, which none of its exchanges names.").arg(QDir::toNativeSeparators(path)));
    }
}

/// How the notes of told lists name a pending file.
QString noted(const QString& pending)
{
    return QDir::cleanPath(QFileInfo(pending).absoluteFilePath());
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
    return stage_made(path, [&] { return content; });
}

std::optional<QString> CommittedLists::stage_above_earlier(const QString& path, const QString& heading,
                                                           const std::vector<AlteredText>& texts)
{
    kept_.insert(path);
    return stage_made(path, [&] { return text_list_above(newest_lists(site_, path), heading, texts); });
}

std::optional<QString> CommittedLists::stage_made(const QString& path, const std::function<QByteArray()>& content)
{
    check_declared(site_, path);
    lists_.insert(path);
    try {
        write_file(disk_, pending(path), content());
    } catch (const Failure& failure) {
        unwritten_.insert(path);
        return failure.text().replace(pending(path), path); // the name that the user knows
    }
    staged_.push_back(path);
    return std::nullopt;
}

QString CommittedLists::stage_written(const QString& path)
{
    check_declared(site_, path);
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
    // The pending files that earlier work left of the same files, which a start would otherwise put in their place. A
    // list that keeps the earlier ones holds theirs; one that was not written leaves them to the start.
    std::vector<QString> superseded = staged_;
    std::ranges::copy_if(unwritten_, std::back_inserter(superseded),
                         [&](const QString& list) { return !kept_.contains(list); });
    for (const QString& file : superseded) {
        const QFileInfo info(file);
        for (const QString& name : file_names(info.path()).value_or(QStringList())) {
            const QRegularExpressionMatch match = pending_name().match(name);
            if (match.hasMatch() && match.captured(1).compare(info.fileName(), Qt::CaseInsensitive) == 0 &&
                QDir(info.path()).filePath(name) != pending(file))
                QFile::remove(QDir(info.path()).filePath(name));
        }
    }
    // An earlier list under the name would pass for this work's, whose texts are told elsewhere meanwhile, unless its
    // heading names an earlier moment, as those of the lists that keep their earlier ones do. Files that leave with the
    // work are not lists: the earlier ones hold all that went before, and stay until their successors take their
    // place.
    for (const QString& list : lists_) {
        if (!unwritten_.contains(list) && !troubles_.contains(list))
            continue;
        if (!kept_.contains(list) && QFileInfo(list).isFile())
            QFile::remove(list);
        if (QFileInfo(list).isFile())
            earlier_stays_.insert(list);
    }
    return last;
}

void CommittedLists::told(const QString& path)
{
    if (std::ranges::find(staged_, path) == staged_.end())
        return; // not written, and so nothing waits
    if (!troubles_.contains(path)) {
        QFile::remove(pending(path));
        return;
    }
    try {
        QStringList told = note_lines(told_lists_path(site_));
        told << noted(pending(path));
        write_note(disk_, told_lists_path(site_), told);
    } catch (const Failure&) {
        // The next start then tells of the list as though nobody had, which says more than it need, and loses nothing.
    }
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

    const QList<int> committed = committed_tokens(site);

    // Of a file that later work wrote again, only the newest is put in place; the others and those of work that was
    // taken back go.
    std::map<QString, std::pair<qsizetype, QString>> newest; // by the file's name in lower case: the token's rank
    for (const QString& name : file_names(folder).value_or(QStringList())) {
        const QRegularExpressionMatch match = pending_name().match(name);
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

    const QStringList told_pending = note_lines(told_lists_path(site));
    std::vector<FinishedList> finished;
    for (const auto& newest_of_name : newest) {
        const auto& [rank, name] = newest_of_name.second;
        const QString pending = QDir(folder).filePath(name);
        const QString list = QDir(folder).filePath(pending_name().match(name).captured(1));
        if (rank < 0) {
            QFile::remove(pending);
        } else if (QFileInfo(pending).size() == 0) {
            QFile::remove(list);
            QFile::remove(pending);
        } else {
            const QString heading = heading_of(pending);
            const bool told = told_pending.contains(noted(pending));
            try {
                name_list(site.disk(), pending, list);
                finished.push_back({list, heading, pending, {}, told});
            } catch (const Failure& failure) {
                finished.push_back({pending, heading, {}, failure.text(), told});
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

void tell_of_finished_lists(Installation& site, const std::vector<FinishedList>& lists)
{
    for (const FinishedList& list : lists) {
        if (!list.told) {
            site.prompts().message(QString("Korvane ended before it could tell you of these texts, although its work "
                                           "was done:\n\n%1\n\nThey are listed in %2.")
                                       .arg(list.heading, QDir::toNativeSeparators(list.path)),
                                   "Korvane", Severity::warning);
        }
        if (!list.pending.isEmpty())
            QFile::remove(list.pending);
    }
}

void forget_settled_tokens(Installation& site)
{
    const QStringList told = note_lines(told_lists_path(site));
    QStringList waiting;
    for (const QString& pending : told) {
        if (QFile::exists(pending) || !folder_exists(QFileInfo(pending).path()))
            waiting << pending; // or its folder cannot be reached, and it may wait there
    }
    if (waiting != told) {
        try {
            write_note(site.disk(), told_lists_path(site), waiting);
        } catch (const Failure&) {
            // Kept a while longer: a note of a file that has gone says nothing.
        }
    }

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
