#pragma once

#include "records/installation.h"

namespace korvane {

/// At the start: finishes a data-set export that was cut off once it had committed the list of its texts that went
/// with "?", and clears what a cut-off backup left in the setup's backup folder.
void finish_cut_copies(Installation& site);

} // namespace korvane
