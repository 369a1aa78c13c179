#pragma once

#include "records/installation.h"
#include "system_setup/exchange/committed_lists.h"
#include "system_setup/exchange/data_sets/core/set_merge.h"

// The exports and imports as the user meets them, from the first question to the last notice.

namespace korvane {

/// What becomes of System Setup afterwards.
enum class Afterwards { stay, close };

/// The lists of texts of an import and an export, which the next start finishes and tells of if a cut or a failing
/// disk keeps them from their names; an export's marker waits with its list.
std::vector<CommittedFiles> data_set_files(Installation& site);

Afterwards export_county_records(Installation& site);
Afterwards export_directories(Installation& site);
Afterwards import_records(Installation& site, ImportScope scope);

} // namespace korvane
