#pragma once

#include "database/database.h"
#include "report_programs/inspection_report/core/final_report.h"

namespace korvane {

/// Stores the whole report in one transaction: a new one, which uses its number up, or one in place of the saved report
/// of that number. A modification without a CFP form leaves the stored form as it is.
void save_report(Database& db, const FinalReport& report, bool modifying);

} // namespace korvane
