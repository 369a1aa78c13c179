#pragma once

#include "printing/document.h"
#include "records/installation.h"
#include "report_programs/inspection_report/core/final_report.h"

class QWidget;

namespace korvane {

/// The report's pages, with this installation's setup and what it holds about the establishment.
Document report_document(Installation& site, const FinalReport& report);
/// Shows such pages, from where they can be printed, until the user closes the preview.
void preview_report(Installation& site, QWidget* parent, const Document& document);
/// Previews a stored report again. Neither the database nor the archive is touched.
void activity_inspection_report(Installation& site, QWidget* parent, const Inspection& stored);

} // namespace korvane
