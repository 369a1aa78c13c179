#pragma once

#include "platform/atomic_file.h"
#include "records/table_files.h"

// Telling the inspector of the texts of incoming files that the database does not hold as they stand.

namespace korvane {

/// A sentence a line for the first of `texts`, each with its file and row, and how many more there are.
QString incoming_lines(const std::vector<IncomingText>& texts);

/// Writes the list of `texts`, each whole and with its file and row, into `path`, below `heading`. Returns what kept
/// it from being written, or nothing.
std::optional<QString> write_incoming_list(Disk& disk, const QString& path, const QString& heading,
                                           const std::vector<IncomingText>& texts);

} // namespace korvane
