/*
 * Reads a stored report back from the database and hands it to the same preview that the
 * inspection report program provides.
 */
#include "report_programs/completed_inspections/ui/reprint.h"

#include "report_programs/completed_inspections/core/stored_reports.h"
#include "report_programs/inspection_report/ui/report_preview.h"

namespace korvane {

void reprint(Installation& site, QWidget* parent, const Kind& kind, qint64 rowid)
{
    site.prompts().notice("Loading Print Job");
    activity_inspection_report(site, parent, report_to_reprint(site.db(), kind, rowid));
}

} // namespace korvane
