#pragma once

#include "records/installation.h"

namespace korvane {

/// What a start does after a transfer or a data set's import or export that was cut off (power lost, the program
/// killed): clears what their writes left of every file that an exchange declares (committed_files()), and finishes
/// those whose work was committed and tells of them (CommittedLists).
void finish_cut_exchanges(Installation& site);

} // namespace korvane
