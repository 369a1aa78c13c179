/*
 * Times the PDF viewer's scan of its archive and its query of all files. Both cases first fill a
 * scratch folder with empty files named after the reports in the database, so that the scan has
 * records to match them with. The scan is judged against the find command listing the same tree.
 */
#include "benchmark/harness.h"
#include "companion_programs/docstow/core/pdf_query.h"
#include "platform/paths.h"
#include "records/archive_path.h"
#include "report_programs/license_query/core/license_query.h"

#include <QProcess>

namespace korvane::bench {
namespace {

/// The large installation with an empty PDF file for each of 100,000 food reports.
struct Uploaded : LargeInstallation {
    Uploaded()
    {
        QHash<QString, QString> folders;
        for (Query report = db().query("SELECT cnty_name, city, 'F' || rptnumber || '_' || licennum || '.pdf'"
                                       " FROM foodinsp JOIN fblcnty USING (cnty_code) LIMIT 100000");
             report.next();) {
            // One entry for each county and city. An empty one means that the folder is still to
            // be made, so make_folder() runs once for a pair and not for each report.
            QString& folder = folders[report.text(0) + report.text(1)];
            if (folder.isEmpty())
                make_folder(folder = archive_folder(scratch.path(), report.text(0), report.text(1)));
            // Opening creates the file, and the temporary's destructor closes it at once, so
            // handles do not pile up.
            QFile(with_separator(folder) + report.text(2)).open(QIODevice::WriteOnly);
        }
    }
};

} // namespace

KORVANE_BENCHMARK(viewer_scan_of_100000_files, .ratio = 2)
{
    Uploaded site;
    measure(state, {[&] { PdfArchive(site.db(), site.scratch.path()); },
                    [&] {
                        QProcess find;
                        find.start("find", {site.scratch.path(), "-iname", "*.pdf"});
                        find.waitForFinished();
                    }});
}

KORVANE_BENCHMARK(viewer_query_of_all_files, .ms = 300)
{
    Uploaded site;
    // Scanned once, outside the timing, so that only the query is measured.
    const PdfArchive archive(site.db(), site.scratch.path());
    measure(state, {[&] { all_pdf_files_query(site.db(), archive, license_query(site.setup(), {}), {}); }});
}

} // namespace korvane::bench
