#pragma once

#include "records/installation.h"

namespace korvane {

/// Packs the tables on the way out of a screen or program. A failure must not shut the user in, so it is only told;
/// the result is then false.
bool clean_up(Installation& site);

} // namespace korvane
