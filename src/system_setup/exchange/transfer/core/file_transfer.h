#pragma once

#include "records/installation.h"

namespace korvane {

/// Whether the upload and download folders are both there.
bool is_connected(const Setup& setup);

/// A State agency's exchange with the central office, from its question to its closing message: sends what is unsent
/// and reloads the licences. Throws Failure; the database is then unchanged, and the next transfer sends it all.
void file_transfer(Installation& site);

/// What "Transfer Files Now..." does: the PDF export, the transfer, and then the system information file under
/// `program_version`. A step that fails is reported, and the next one follows.
void run_transfer_sequence(Installation& site, const QString& program_version);

} // namespace korvane
