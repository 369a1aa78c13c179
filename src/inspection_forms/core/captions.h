#pragma once

#include "records/inspection.h"

// The inspection screen's title, which follows what was last done with the report's establishment.

namespace korvane {

QString opening_caption(const Inspection& report, bool modifying);
QString selected_caption(const Inspection& report, bool modifying);
QString edited_caption(const Inspection& report, bool modifying);

} // namespace korvane
