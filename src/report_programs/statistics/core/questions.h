#pragma once

#include "records/activity.h"
#include "report_programs/statistics/core/period.h"

namespace korvane {

// A violation is an order row that is not cleared, so an order counts again on every report that carries it.

/// Which reports a question is asked about.
struct ReportScope {
    std::span<const Kind> kinds = korvane::kinds();
    std::optional<QString> insp_id; ///< Only this inspector's reports.
    DateSpan dates;                 ///< Of the inspection, never of an order's first issue.
};

/// Of any type unless `insptype` is given.
int inspections_done(Database& db, const ReportScope& scope, const QString& insptype = {});
/// The rows of the due list that are of these kinds and, unless it is blank, of this risk.
int inspections_due(Installation& site, DueWindow window, std::span<const Kind> kinds, const QString& hazard);
/// The sum, over the kinds, of the number of reports in each kind's own busiest month.
int most_inspections_per_month(Database& db, const ReportScope& scope);
int violations_issued(Database& db, const ReportScope& scope);
/// Food violations with the `critical` mark, which only imported and converted orders carry.
int critical_violations(Database& db, const ReportScope& scope);
/// 0 if there is no inspection.
double average_violations(Database& db, const ReportScope& scope);

int establishments_in_county(Database& db, const QString& cnty_code);
int establishments_in_city(Database& db, const QString& city);

} // namespace korvane
