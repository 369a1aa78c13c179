/*
 * Produces an inspection report in three older ways: as a PDF, as a print with an optional PDF,
 * and as a preview. The first takes a report that is already final; the other two finalize an
 * inspection through older_form and then set the closing statement themselves. Both PDF writers
 * end in the same helper, which needs the folder from the setup to exist.
 */
#include "report_programs/older_prints/older_prints.h"

#include "platform/paths.h"
#include "printing/output.h"
#include "report_programs/inspection_report/layouts/inspection_report.h"
#include "report_programs/inspection_report/ui/report_preview.h"

namespace korvane {
namespace {

/// No address below the name, no date in the subject, and only orders without a priority in the third count.
FinalReport older_form(const Inspection& report)
{
    FinalReport older = finalize(report, ReportRun::reprint);
    older.zaddress_block = older.doc_title;
    older.subject = older.zinspection_type + " Inspection";
    for (const auto* orders : {&older.current_orders_final, &older.past_orders_final})
        older.pnone_count -= int(std::ranges::count(*orders, QString("3"), &Order::tier));
    return older;
}

QString older_delivery_sentence(int closure)
{
    static const QStringList ways = {"left on site.", "mailed.", "mailed certified.",
                                     "emailed.",      "faxed.",  "delivered on return visit."};
    // Closure 2 gives the sentence ending in "mailed.", while 0 or 7 falls outside the list and
    // leaves the whole sentence empty.
    const QString way = ways.value(closure - 1);
    return way.isEmpty() ? way : "Copy of inspection report reviewed with operator and " + way;
}

/// Or tells the user that there is no archive.
void write_to_archive_root(Installation& site, const QString& filename, const QByteArray& pdf)
{
    const QString root = site.setup().pdf_dir;
    if (folder_exists(root))
        return write_file(site.disk(), path_below(root, {filename}), pdf);

    const QString advice = "You must define the storage location of your PDF files in the system setup";
    site.prompts().message(root.trimmed().isEmpty() ? advice : "PDF directory invalid. " + advice, {},
                           Severity::critical);
}

} // namespace

void inspection_report_recent(Installation& site, const FinalReport& report)
{
    Setup setup = site.setup();
    // Only this local copy changes; the setup itself keeps its value.
    setup.fei_form = false;
    const InspectionHeader& header = report.current_insp_final;
    write_to_archive_root(site, header.rptnumber + u'_' + header.licennum + ".pdf",
                          to_pdf(inspection_report(setup, report, find_estab_info(site.db(), header.licennum))));
}

void inspection_report_save(Installation& site, const Inspection& report, QPrinter& printer)
{
    const Setup setup = site.setup();
    FinalReport older = older_form(report);
    older.zclosure_statement.clear();
    const Document document = inspection_report(setup, older, std::nullopt);
    // The print comes first, so if it throws, no PDF is written.
    print_unasked(printer, document, site.db().value<QString>("SELECT printer_rpt FROM setup"));
    if (!setup.do_pdf)
        return;

    const InspectionHeader& header = report.current_insp;
    // Short numbers are padded with spaces, so a report number of 8 characters has two before the
    // underscore; longer ones aren't cut.
    write_to_archive_root(
        site, u'F' + header.rptnumber.leftJustified(10) + u'_' + header.licennum.leftJustified(7) + ".pdf",
        to_pdf(document, {.title = older.doc_title, .author = setup.insp.trimmed(), .subject = older.subject}));
}

void batchfoodprint(Installation& site, QWidget* parent, const Inspection& stored)
{
    FinalReport older = older_form(stored);
    older.zclosure_statement = older_delivery_sentence(stored.current_insp.closure);
    preview_report(site, parent, report_document(site, older));
}

} // namespace korvane
