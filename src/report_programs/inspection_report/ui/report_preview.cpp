/*
 * Lays out a stored inspection as a reprint and opens the document in the preview with its pages
 * side by side.
 */
#include "report_programs/inspection_report/ui/report_preview.h"

#include "printing/my_preview.h"

namespace korvane {

void preview_report(Installation& site, QWidget* parent, const Document& document)
{
    preview(site, parent, document, {.side_by_side = true});
}

void activity_inspection_report(Installation& site, QWidget* parent, const Inspection& stored)
{
    preview_report(site, parent, report_document(site, finalize(stored, ReportRun::reprint)));
}

} // namespace korvane
