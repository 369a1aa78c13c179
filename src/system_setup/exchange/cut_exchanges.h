#pragma once

#include "records/installation.h"

namespace korvane {

/// What a start does after a transfer or a data set's import or export that was cut off (power lost, the program
/// killed): clears what their writes left of the program's own files, and finishes and tells of the lists of texts
/// whose work was committed (CommittedLists).
void finish_cut_exchanges(Installation& site);

} // namespace korvane
