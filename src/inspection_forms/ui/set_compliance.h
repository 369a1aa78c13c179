#pragma once

#include "inspection_forms/core/orders.h"
#include "widgets/screen.h"

namespace korvane {

/// Asks for the comply-by date and the marks of the order that is about to be added; Accepted adds it. The choices are
/// made in `compliance` itself, and stay there also after Cancel.
class SetCompliance : public Dialog {
public:
    SetCompliance(Installation& site, QWidget* parent, ComplianceChoices& compliance, bool offers_cbo);
};

} // namespace korvane
