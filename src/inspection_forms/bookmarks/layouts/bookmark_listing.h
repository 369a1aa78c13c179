#pragma once

#include "printing/document.h"
#include "records/installation.h"
#include "records/kind.h"

namespace korvane {

/// The bookmarked orders of a kind, by their numbers.
Document bookmark_listing(Installation& site, const Kind& kind);

} // namespace korvane
