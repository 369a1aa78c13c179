#pragma once

#include "formats/dbf_writer.h"
#include "platform/failure.h"
#include "platform/progress.h"
#include "records/installation.h"
#include "system_setup/exchange/data_sets/core/data_set.h"

#include <list>

namespace korvane {

/// The failure came while the files were being replaced: the folder is left without a marker.
struct BrokenSet : Failure {
    using Failure::Failure;
};

/// A set being written into a folder. Its files are made whole under temporary names, and then given their names with
/// the marker last: until the marker has its name, the folder holds no set that can be imported.
class SetWriting {
public:
    /// Writes every file under its temporary name. A text with characters that its file cannot carry goes with "?" for
    /// them (carry_lacking_characters()); a value that would not go into its file otherwise, such as a text too long
    /// for its field, is a refusal, and the folder stays as it was. Throws Failure, and leaves the folder as it was.
    SetWriting(Installation& site, SetType type, const QString& folder, const Progress& progress = no_progress);
    ~SetWriting();
    Q_DISABLE_COPY_MOVE(SetWriting)

    /// Set when nothing was written, since a value would not go into its file: says which and what to do.
    const std::optional<QString>& refusal() const { return refusal_; }
    /// The texts that went with "?", each record and field once.
    const std::vector<AlteredText>& altered() const { return altered_; }

    /// Takes away the earlier marker and gives every file but the new one its name. Throws BrokenSet.
    void put_files_in_place();
    /// Notes that the set is to be importable once the transaction of `db` that is under way commits, as its list of
    /// altered() texts does (CommittedLists::mark(), which comes first): if a cut keeps the marker from its name, the
    /// next start, which tells of the list, makes the marker then (finish_cut_export()). Throws Failure.
    void promise_marker(Database& db) const;
    /// Gives the marker its name: from now on the set can be imported. Throws BrokenSet.
    void make_importable();

private:
    Installation& site_;
    SetType type_;
    QString folder_;
    std::list<DbfWriter> files_;
    std::optional<DbfWriter> marker_;
    std::optional<QString> refusal_;
    std::vector<AlteredText> altered_;
};

struct WrittenSet {
    /// Set when nothing was written, since a value would not go into its file: says which and what to do.
    std::optional<QString> refusal;
    /// The texts that went with "?" for characters that code page 1252 lacks, each record and field once.
    std::vector<AlteredText> altered;
};

/// Writes a set into `folder` at once, as SetWriting does: the whole directories, or everything of the counties marked
/// for export. Nobody is told of the texts that went with "?". Throws Failure.
WrittenSet write_data_set(Installation& site, SetType type, const QString& folder,
                          const Progress& progress = no_progress);

/// Whether an export that `token` committed still waits for a start to give its set the marker.
bool marker_waits_for(Installation& site, int token);

/// At the start: makes the marker of a set whose export was cut off after the commit of its list of altered texts,
/// which the same start tells of (finish_cut_exchanges()), and clears what the cut left in its folder.
void finish_cut_export(Installation& site);

} // namespace korvane
