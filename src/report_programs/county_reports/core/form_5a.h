#pragma once

#include "report_programs/county_reports/core/county_run.h"

namespace korvane {

/// One line of Form 5a, or one risk's share of the line above it. A cell that the form leaves blank is empty.
struct Form5aLine {
    QString program;
    QString hazard; ///< Empty for all risks.
    std::optional<int> establishments;
    std::optional<int> inspections, full, follow_up, construction;
    std::optional<int> plans;
};

/// Establishments and inspections by program and risk, and the water supplies.
std::vector<Form5aLine> form_5a(Database& db, const CountyRun& run);

} // namespace korvane
