#pragma once

#include "records/installation.h"
#include "system_setup/exchange/transfer/core/incoming_files.h"

namespace korvane {

/// Whether the upload and download folders are both there.
bool is_connected(const Setup& setup);

/// How a transfer ended that did not fail.
struct Exchanged {
    Reload reload = Reload::done;
    /// Set when nothing was written, since a value would not go into the office's files as it is. Says which and what
    /// to do.
    std::optional<QString> refusal;
    /// The texts of the office's files that were cut to their fields, or hold characters that code page 1252 lacks.
    std::vector<IncomingText> incoming;
};

/// Sends what is unsent and reloads the licences. Throws Failure; the database is then unchanged, and the next
/// transfer sends it all.
Exchanged exchange_files(Installation& site, const Progress& progress = no_progress);
/// A State agency's exchange_files(), from its question to its closing message.
void file_transfer(Installation& site);

/// What "Transfer Files Now..." does: the PDF export, the transfer, and then the system information file under
/// `program_version`, which names today as the last transfer date whatever the transfer did. A step that fails is
/// reported, and the next one follows.
void run_transfer_sequence(Installation& site, const QString& program_version);

} // namespace korvane
