#pragma once

#include "records/installation.h"
#include "report_programs/inspection_report/core/final_report.h"

namespace korvane {

/// Writes a food report without its CFP page as a PDF straight into the archive's own folder, or tells the user that
/// there is no such folder. No screen offers this. Throws Failure.
void inspection_report_recent(Installation& site, const FinalReport& report);

} // namespace korvane
