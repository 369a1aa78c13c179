#pragma once

#include "records/installation.h"
#include "system_setup/exchange/committed_lists.h"
#include "system_setup/exchange/transfer/core/incoming_files.h"

#include <memory>

namespace korvane {

/// Whether the upload and download folders are both there.
bool is_connected(const Setup& setup);

/// Where a list of texts lies that is not under its own name.
struct Unlisted {
    QString trouble; ///< What kept it from being written, or from taking its name.
    QString pending; ///< Where it lies whole all the same, for the next start to name; empty if it was not written.
    bool earlier_stays = false; ///< An earlier transfer's list still lies under the name, which could not be cleared.
};

/// How a transfer ended that did not fail.
struct Exchanged {
    Reload reload = Reload::done;
    /// What kept a file of the office from being read, with Reload::unreadable.
    QString unreadable;
    /// The office's files that the upload folder holds twice, in names that differ only in letter case: a sentence
    /// each, which names the one read and the one left unread.
    QStringList namesakes;
    /// Set when nothing was written, since a value would not go into the office's files as it is. Says which and what
    /// to do.
    std::optional<QString> refusal;
    /// The texts of the office's files that were cut to their fields, or hold characters that code page 1252 lacks,
    /// and what kept their list, in the upload folder, from its place, if anything did.
    std::vector<AlteredText> incoming;
    std::optional<Unlisted> incoming_unlisted;
    /// The texts of records that went with "?" for characters that code page 1252 lacks, and what kept their list, in
    /// the installation, from its place, if anything did.
    std::vector<AlteredText> sent;
    std::optional<Unlisted> sent_unlisted;
    /// The files of the download folder that could not take their names after the commit, with why and where each
    /// lies whole meanwhile. The next start, or transfer, names them.
    std::vector<Unlisted> unnamed;
    /// Leaves the lists and the files to the next start until the user has been told of them.
    std::unique_ptr<CommittedLists> lists;
};

/// The files that a transfer leaves to the next start if a cut or a failing disk keeps them from their names: the four
/// of the download folder, and the lists of texts of the upload folder and of the installation.
std::vector<CommittedFiles> transfer_files(Installation& site);

/// Sends what is unsent and reloads the licences, and lists the texts that it did not send or keep as they stand. The
/// files of the download folder take their new content with the commit that marks it as sent. A file of the office
/// that cannot be read leaves the directory as it is, and the rest is sent all the same. Throws Failure; the database
/// and the download folder are then unchanged, and the next transfer sends it all. A transfer that is cut off after
/// its commit, before the result is gone, leaves its files and lists to the next start (finish_cut_exchanges()).
Exchanged exchange_files(Installation& site, const Progress& progress = no_progress);
/// A State agency's exchange_files(), from its question to its closing message.
void file_transfer(Installation& site);

/// What "Transfer Files Now..." does: the PDF export, the transfer, and then the system information file under
/// `program_version`, which names today as the last transfer date whatever the transfer did. A step that fails is
/// reported, and the next one follows.
void run_transfer_sequence(Installation& site, const QString& program_version);

} // namespace korvane
