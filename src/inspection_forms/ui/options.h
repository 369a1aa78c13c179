#pragma once

#include "records/inspection.h"
#include "widgets/screen.h"

namespace korvane {

/// What is offered for a report that has just been saved: a follow-up appointment, and its envelope or label.
class Options : public Dialog {
public:
    Options(Installation& site, QWidget* parent, const Kind& kind, const InspectionHeader& saved);
};

} // namespace korvane
