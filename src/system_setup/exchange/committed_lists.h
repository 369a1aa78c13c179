#pragma once

#include "records/installation.h"

#include <functional>
#include <map>
#include <set>

namespace korvane {

/// A file that a start finished.
struct FinishedList {
    QString path;      ///< Where it is: under its own name, or under its pending one if it could not take that.
    QString heading;   ///< The first line of a list.
    QString pending;   ///< To be removed once the user has been told of the file; empty if the file lies there.
    QString trouble;   ///< What kept it from its own name, if anything did.
    bool told = false; ///< The user was told of it, and where it lay, before the cut or the failed naming.
};

/// The files that committed work puts into one folder after its commit, by the names that they take there. Each
/// exchange declares its own where it lives; committed_files() gathers them for the start and for CommittedLists.
struct CommittedFiles {
    QString folder;
    QStringList names;
    /// Tells the user of the files that a start finished, and then lets their pending files go.
    std::function<void(Installation&, const std::vector<FinishedList>&)> tell;
    /// Whether work of the token's other than these files still waits for a start, which keeps the token.
    std::function<bool(Installation&, int token)> waits;
};

/// Every exchange's CommittedFiles. CommittedLists refuses a file that none of them names, since no start would ever
/// finish it.
std::vector<CommittedFiles> committed_files(Installation& site);

/// The message of a start about lists of texts whose work was done while the user had not been told of them; the
/// lists that the user had been told of, a naming that failed after all, go in place without a word.
void tell_of_finished_lists(Installation& site, const std::vector<FinishedList>& lists);

/// The files that tell of, or carry, the work of one transaction: the lists of texts, and the files that leave the
/// computer with it. Each is written whole before the commit, under a name of its own that carries a token, which the
/// transaction leaves in the database as its `user_version`; only after the commit does it take its own name, and that
/// pending file stays until the user has been told of it. So a cut leaves no file of work that was taken back, and none
/// of work that was done unfinished or untold: the next start finds the token in the database and finishes and tells
/// of each such file (finish_cut_lists()).
class CommittedLists {
public:
    explicit CommittedLists(Installation& site);
    /// Removes the pending files: of those that were not finished, since their work was taken back, and of those that
    /// took their names, since the user has been told of them by then. So it is to live until the user has been told.
    /// A file that could not take its name after the commit stays pending, for the next start to name.
    ~CommittedLists();
    Q_DISABLE_COPY_MOVE(CommittedLists)

    /// Writes `content` for the list `path`, or, if it is empty, that `path` is to go. Returns what kept it from being
    /// written, or nothing. A list that was not written is not finished, and the earlier list of that name goes with
    /// finish(), so that it is never taken for this one's.
    std::optional<QString> stage(const QString& path, const QByteArray& content);
    /// Where the file that is to be `path` after the commit is to be written whole before it, by a writer of its own
    /// (AtomicFile, DbfWriter). finish() names it if it is there.
    QString stage_written(const QString& path);
    /// Leaves the token in the database. Belongs in the transaction, before its commit. The token that it replaces is
    /// kept beside the database while files of its work may still wait for their names (is_committed()); a Failure if
    /// it cannot be.
    void mark(Database& db) const;
    /// After the commit: gives each file its name, or removes it. Returns what kept one from it, or nothing. An earlier
    /// list whose successor was not written, or could not take its name, goes.
    std::optional<QString> finish();
    /// Whether an earlier list still lies under the name of `path`, which finish() could not take away although this
    /// work's list did not take its place.
    bool earlier_stays(const QString& path) const { return earlier_stays_.contains(path); }
    /// After the user has answered the message that tells of `path` and where it lies: a start is not to tell of it
    /// again as untold. Its pending file goes if the file took its name, and is noted as told if it still waits for
    /// it.
    void told(const QString& path);
    /// What kept `path` from its name in finish(), if anything did; it then lies in pending(path).
    std::optional<QString> trouble(const QString& path) const;
    QString pending(const QString& path) const;

private:
    Installation& site_;
    Disk& disk_;
    int token_;
    std::vector<QString> staged_;         ///< The files, whose pending files are named by pending().
    std::set<QString> lists_;             ///< Those of staged_, and those unwritten_, that are lists of texts.
    std::set<QString> unwritten_;         ///< Lists that could not be written, whose earlier lists go.
    std::set<QString> earlier_stays_;     ///< Lists whose earlier ones could not be taken away.
    std::map<QString, QString> troubles_; ///< By file: what kept it from its name after the commit.
};

/// Whether the transaction that left `token` committed: it is the database's `user_version`, or was until a later
/// transaction left its own while files of this one's work still waited for their names.
bool is_committed(Installation& site, int token);

/// Lets go of the earlier tokens that is_committed() keeps once no file of their work waits for its name, and of the
/// notes of told lists that have gone. A folder that cannot be looked into keeps them.
void forget_settled_tokens(Installation& site);

/// Finishes the files of these names in `folder` that a cut or a failed naming left pending after their work was
/// committed, and removes those whose work was taken back and what cut-off writes left of them all. Returns the files
/// finished: each stays pending until its `pending` file is removed.
std::vector<FinishedList> finish_cut_lists(Installation& site, const QString& folder, const QStringList& names);

} // namespace korvane
