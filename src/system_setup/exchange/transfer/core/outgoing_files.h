#pragma once

#include "platform/failure.h"
#include "records/installation.h"
#include "records/table_files.h"
#include "system_setup/exchange/committed_lists.h"

#include <list>

namespace korvane {

/// The names of the four files below, and of what writing them leaves beside them, as wildcards.
QStringList outgoing_file_names(const Setup& setup);
/// The names of the four files below.
QStringList outgoing_names(const Setup& setup);

/// A transfer cannot build on the files of the last one, which still wait for their names in the download folder.
struct EarlierFilesWait : Failure {
    using Failure::Failure;
};

/// What the inspector can do about a download folder that keeps the files of a transfer from their names.
QString download_folder_advice(const QString& download);

/// The four files of the download folder that the central office collects. They only grow: each is written anew with
/// the rows of its work table and those it held before. Everything here throws a Failure that names the file.
class OutgoingFiles {
public:
    /// Writes the files whole, as `files` stages them, so that they take the place of the earlier ones with the commit
    /// of the transaction that marks their rows as sent. First it finishes what an earlier transfer left pending, on
    /// which these build; one that cannot be finished is an EarlierFilesWait. An earlier file that cannot be read is
    /// never written over.
    OutgoingFiles(Installation& site, CommittedLists& files, const Progress& progress);

    /// The files written, by the names that they take.
    const QStringList& paths() const { return paths_; }

private:
    QString path(const QString& prefix) const;
    DbfWriter& start(const QString& prefix, const Table& layout, DbfLevel level);
    void write_newest_first(const QString& prefix, const Table& work_table);
    void write_cfp_forms(const QString& prefix, DbfLevel level);
    void add_work_rows(DbfWriter& file, const Table& work_table);
    void for_each_earlier_row(const QString& prefix, const Table& work_table,
                              const std::function<void(const QVariantList&)>& keep);

    void finish_earlier_transfer();

    Installation& site_;
    CommittedLists& staged_;
    Setup setup_;
    Progress progress_;
    std::list<DbfWriter> files_;
    QStringList paths_;
};

} // namespace korvane
