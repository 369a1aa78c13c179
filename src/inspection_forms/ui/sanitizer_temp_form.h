#pragma once

#include "records/inspection.h"
#include "widgets/screen.h"

namespace korvane {

/// The sanitizer and temperature readings of a food report. Every change reaches `report` at once.
class SanitizerTempForm : public Dialog {
public:
    SanitizerTempForm(Installation& site, QWidget* parent, Inspection& report);
};

} // namespace korvane
