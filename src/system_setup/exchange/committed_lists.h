#pragma once

#include "records/installation.h"

namespace korvane {

/// The lists that tell of the work of one transaction. Each is written whole before the commit, under a name of its
/// own that carries a token, which the transaction leaves in the database as its `user_version`; only after the
/// commit does it take its own name, and that pending file stays until the user has been told of it. So a cut leaves
/// no list of work that was taken back, and none of work that was done untold: the next start finds the token in the
/// database and finishes and tells of each such list (finish_cut_lists()).
class CommittedLists {
public:
    explicit CommittedLists(Disk& disk);
    /// Removes the pending files: of lists that were not finished, since their work was taken back, and of those that
    /// were, since the user has been told of them by then. So it is to live until the user has been told.
    ~CommittedLists();
    Q_DISABLE_COPY_MOVE(CommittedLists)

    /// Writes `content` for the list `path`, or, if it is empty, that `path` is to go. Returns what kept it from being
    /// written, or nothing; a list that was not written is not finished.
    std::optional<QString> stage(const QString& path, const QByteArray& content);
    /// Leaves the token in the database. Belongs in the transaction, before its commit.
    void mark(Database& db) const;
    /// After the commit: gives each list its name, or removes it. Returns what kept one from it, or nothing.
    std::optional<QString> finish();

private:
    Disk& disk_;
    int token_;
    std::vector<QString> staged_; ///< The lists, whose pending files are named by pending_path().
};

/// A list that a start finished.
struct FinishedList {
    QString path;    ///< Where it is: under its own name, or under its pending one if it could not take that.
    QString heading; ///< Its first line.
    QString pending; ///< To be removed once the user has been told of the list; empty if the list lies there.
};

/// Finishes the lists of these names in `folder` that a cut left untold after their work was committed, and removes
/// those whose work was taken back and what cut-off writes left of them all. Returns the lists finished, which nobody
/// has been told of: each stays pending until its `pending` file is removed.
std::vector<FinishedList> finish_cut_lists(Installation& site, const QString& folder, const QStringList& names);

} // namespace korvane
