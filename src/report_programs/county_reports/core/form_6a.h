#pragma once

#include "report_programs/county_reports/core/county_run.h"

namespace korvane {

/// How the full food inspections of one visit kind fared on one risk factor.
struct FactorCompliance {
    int notcomply = 0;
    int totalcomply = 0;
    double percent = 0;  ///< In compliance; 0 if there were no inspections.
    int occurrences = 0; ///< Distinct pairs of establishment and order number.
};

struct RiskFactorRow {
    QString number;
    QString name;
    FactorCompliance announced, unannounced;
};

struct Form6a {
    int announced = 0;
    int unannounced = 0;
    std::vector<RiskFactorRow> rows;
};

Form6a form_6a(Database& db, const CountyRun& run);

} // namespace korvane
