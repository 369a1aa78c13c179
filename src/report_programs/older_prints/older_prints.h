#pragma once

#include "records/installation.h"
#include "report_programs/inspection_report/core/final_report.h"

class QPrinter;
class QWidget;

// Older ways of printing a food report. No screen offers them. Each throws Failure.

namespace korvane {

/// Writes a report without its CFP page as a PDF straight into the archive's own folder.
void inspection_report_recent(Installation& site, const FinalReport& report);

/// Prints an open report without a preview or a question, on the setup's report printer or else where `printer` leads.
/// If the setup asks for PDFs, it then writes one straight into the archive's own folder.
void inspection_report_save(Installation& site, const Inspection& report, QPrinter& printer);

/// Previews a stored report as a reprint does, but in the older wording.
void batchfoodprint(Installation& site, QWidget* parent, const Inspection& stored);

} // namespace korvane
