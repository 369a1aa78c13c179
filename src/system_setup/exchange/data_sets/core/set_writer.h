#pragma once

#include "platform/failure.h"
#include "platform/progress.h"
#include "records/installation.h"
#include "system_setup/exchange/data_sets/core/data_set.h"

namespace korvane {

/// The failure came while the files were being replaced: the folder is left without a marker.
struct BrokenSet : Failure {
    using Failure::Failure;
};

struct WrittenSet {
    /// Set when nothing was written, since a value would not go into its file: says which and what to do.
    std::optional<QString> refusal;
    /// The texts that went with "?" for characters that code page 1252 lacks, each record and field once.
    std::vector<AlteredText> altered;
};

/// Writes a set into `folder`: the whole directories, or everything of the counties marked for export. An earlier set
/// is touched only when all new files are whole. A text with characters that its file cannot carry goes with "?" for
/// them (carry_lacking_characters()); a value that would not go into its file otherwise, such as a text too long for
/// its field, is refused, and the folder left as it was. Throws Failure.
WrittenSet write_data_set(Installation& site, SetType type, const QString& folder,
                          const Progress& progress = no_progress);

} // namespace korvane
