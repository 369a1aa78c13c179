#pragma once

#include "widgets/screen.h"

namespace korvane {

/// Chooses the food orders that the CFP statistics count, and previews or exports the counts.
class CfpStats : public Screen {
public:
    explicit CfpStats(Installation& site);
};

} // namespace korvane
