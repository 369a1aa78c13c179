/*
 * Puts together the viewer's window: a page for one licence with its reports, a query page, and
 * the sortable list of licences. The archive is scanned before the pages are made, since they are
 * built on it. The first and third tabs share one RowsView, so choosing a licence in the list also
 * changes the licence page.
 */
#include "companion_programs/docstow/ui/docstow.h"

#include "companion_programs/docstow/core/pdf_query.h"
#include "companion_programs/docstow/ui/licence_page.h"
#include "companion_programs/docstow/ui/query_page.h"
#include "widgets/layouts.h"
#include "widgets/rows_view.h"

#include <QTabWidget>

namespace korvane {
namespace {

PdfArchive collect_pdf_files(Installation& site)
{
    const QString collecting = "Collecting PDF Files... Please Wait...";
    site.prompts().notice(collecting);
    qint64 shown = 0;
    PdfArchive archive(site.db(), site.setup().pdf_updir, [&](qint64 done, qint64 total) {
        // Gives a notice only when the whole percentage changes. With 400 places, the first three
        // give 0, which equals the starting value, and the fourth brings the first notice, 1%.
        if (const qint64 percent = 100 * done / total; std::exchange(shown, percent) != percent)
            site.prompts().notice(collecting + QString("%1%").arg(percent, 10));
    });
    site.prompts().notice({});
    return archive;
}

} // namespace

Docstow::Docstow(Installation& site)
    : Screen(site, "docstow", "PDF Docstow", "folder"), archive_(collect_pdf_files(site))
{
    auto* licences = new RowsView("Licensed establishments", all_licences(db()));
    licences->set_empty_text("The directory holds no establishments.");
    const auto default_order = [=, this] {
        // Read before set_rows() replaces the rows, so that the same licence can be made current
        // again in the new order.
        const auto current = licences->current_key();
        licences->set_rows(all_licences(db()));
        licences->set_current_key(current.value_or(0));
    };

    auto* tabs = new QTabWidget;
    tabs->addTab(new LicencePage(site, archive_, licences), "License Directory");
    tabs->addTab(new QueryPage(site, archive_), "Browse/Sort Licensed Establishments");
    tabs->addTab(padded(column({licences, row({button("&Default Sort Order", default_order), stretch})})),
                 "Advanced Search");
    body()->addWidget(tabs);
    title_line()->addWidget(close_button());
    resize(1000, 700);
}

} // namespace korvane
