#pragma once

#include "widgets/screen.h"

namespace korvane {

/// Shows the ten report numbers as they were when it opened. It can also be a window of its own.
class CurRptNum : public Screen {
public:
    explicit CurRptNum(Installation& site, const QString& name = "cur_rpt_num");
};

} // namespace korvane
