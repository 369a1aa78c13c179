#pragma once

#include "records/installation.h"
#include "system_setup/exchange/committed_lists.h"
#include "system_setup/exchange/transfer/core/incoming_files.h"

#include <memory>

namespace korvane {

/// Whether the upload and download folders are both there.
bool is_connected(const Setup& setup);

/// How a transfer ended that did not fail.
struct Exchanged {
    Reload reload = Reload::done;
    /// Set when nothing was written, since a value would not go into the office's files as it is. Says which and what
    /// to do.
    std::optional<QString> refusal;
    /// The texts of the office's files that were cut to their fields, or hold characters that code page 1252 lacks,
    /// and what kept their list, in the upload folder, from being written, if anything did.
    std::vector<AlteredText> incoming;
    std::optional<QString> incoming_unlisted;
    /// The texts of records that went with "?" for characters that code page 1252 lacks, and what kept their list, in
    /// the installation, from being written, if anything did.
    std::vector<AlteredText> sent;
    std::optional<QString> sent_unlisted;
    /// Leaves both lists to the next start until the user has been told of them.
    std::unique_ptr<CommittedLists> lists;
};

/// Sends what is unsent and reloads the licences, and lists the texts that it did not send or keep as they stand.
/// Throws Failure; the database is then unchanged, and the next transfer sends it all. A transfer that is cut off
/// after its commit, before the result is gone, leaves its lists to the next start (finish_cut_exchanges()).
Exchanged exchange_files(Installation& site, const Progress& progress = no_progress);
/// A State agency's exchange_files(), from its question to its closing message.
void file_transfer(Installation& site);

/// What "Transfer Files Now..." does: the PDF export, the transfer, and then the system information file under
/// `program_version`, which names today as the last transfer date whatever the transfer did. A step that fails is
/// reported, and the next one follows.
void run_transfer_sequence(Installation& site, const QString& program_version);

} // namespace korvane
