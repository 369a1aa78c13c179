#pragma once

#include "records/activity.h"
#include "widgets/screen.h"

namespace korvane {

/// Starts a new report for an inspection that is due, and hands over to the inspection screen, which selects the
/// establishment by itself.
class QuickStart : public Screen {
public:
    QuickStart(Installation& site, const DueActivity& due);
};

} // namespace korvane
