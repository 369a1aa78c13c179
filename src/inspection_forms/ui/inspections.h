#pragma once

#include "records/kind.h"
#include "widgets/screen.h"

namespace korvane {

/// Where an inspection begins: with a new report, or with a completed one that may still be modified. Either way it
/// hands over to the inspection screen.
class Inspections : public Screen {
public:
    Inspections(Installation& site, const Kind& kind);
};

} // namespace korvane
