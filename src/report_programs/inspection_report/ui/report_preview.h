#pragma once

#include "report_programs/inspection_report/layouts/inspection_report.h"

class QWidget;

namespace korvane {

/// Shows the pages of a report, from where they can be printed, until the user closes the preview.
void preview_report(Installation& site, QWidget* parent, const Document& document);
/// Previews a stored report again. Neither the database nor the archive is touched.
void activity_inspection_report(Installation& site, QWidget* parent, const Inspection& stored);

} // namespace korvane
