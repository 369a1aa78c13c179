#pragma once

#include "report_programs/county_reports/core/county_run.h"

namespace korvane {

struct CountLine {
    QString caption;
    int count = 0;
};

struct Forms6bAnd7 {
    std::vector<CountLine> lodging; ///< All inspections, then the bands of the score as reports show it.
    std::vector<CountLine> coliform;
    std::vector<CountLine> nitrates;
};

Forms6bAnd7 forms_6b_and_7(Database& db, const CountyRun& run);

} // namespace korvane
