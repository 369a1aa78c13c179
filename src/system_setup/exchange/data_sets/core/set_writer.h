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

/// Writes a set into `folder`: the whole directories, or everything of the counties marked for export. An earlier set
/// is touched only when all new files are whole. Refuses, leaving the folder as it was, when a value would not go into
/// its file as it is, and returns what to tell the user then. Throws Failure.
std::optional<QString> write_data_set(Installation& site, SetType type, const QString& folder,
                                      const Progress& progress = no_progress);

} // namespace korvane
