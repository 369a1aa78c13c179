/*
 * Renders a final report and writes it into the PDF folder under its report number and licence
 * number, after making sure that the folder exists.
 */
#include "report_programs/completed_inspections/layouts/inspection_report_recent.h"

#include "platform/paths.h"
#include "printing/output.h"
#include "report_programs/inspection_report/layouts/inspection_report.h"

namespace korvane {

void inspection_report_recent(Installation& site, const FinalReport& report)
{
    Setup setup = site.setup();
    // A blank setting brings the advice alone; a path that leads to no folder is also called
    // invalid. Either way nothing is written.
    if (!folder_exists(setup.pdf_dir)) {
        const QString advice = "You must define the storage location of your PDF files in the system setup";
        return site.prompts().message(setup.pdf_dir.trimmed().isEmpty() ? advice : "PDF directory invalid. " + advice,
                                      {}, Severity::critical);
    }

    // `setup` is a copy, so the CFP page is left out of this PDF without changing the
    // installation's setup.
    setup.fei_form = false;
    const InspectionHeader& header = report.current_insp_final;
    write_file(site.disk(), path_below(setup.pdf_dir, {header.rptnumber + u'_' + header.licennum + ".pdf"}),
               to_pdf(inspection_report(setup, report, find_estab_info(site.db(), header.licennum))));
}

} // namespace korvane
