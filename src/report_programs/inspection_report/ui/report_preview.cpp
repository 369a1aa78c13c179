#include "report_programs/inspection_report/ui/report_preview.h"

#include "printing/my_preview.h"
#include "report_programs/inspection_report/layouts/inspection_report.h"

namespace korvane {

Document report_document(Installation& site, const FinalReport& report)
{
    return inspection_report(site.setup(), report, find_estab_info(site.db(), report.current_insp_final.licennum));
}

void preview_report(Installation& site, QWidget* parent, const Document& document)
{
    preview(site, parent, document, {.side_by_side = true});
}

void activity_inspection_report(Installation& site, QWidget* parent, const Inspection& stored)
{
    preview_report(site, parent, report_document(site, finalize(stored, ReportRun::reprint)));
}

} // namespace korvane
