/*
 * Lays rows out as a document and previews it, with a progress window only above 2000 rows.
 */
#include "report_programs/listings/ui/preview_listing.h"

#include "widgets/xpprogressbar.h"

namespace korvane {

void preview_listing(Page& page, const ReportHeading& heading, Rows& rows, const QString& total_caption,
                     const PreviewOptions& options)
{
    constexpr int rows_worth_a_bar = 2000;
    std::optional<ProgressWindow> bar;
    if (rows.size() > rows_worth_a_bar)
        bar.emplace();
    Document document = listing(page.site(), heading, rows, total_caption, bar ? bar->progress() : no_progress);
    // Closes the progress window before the preview; otherwise it would last until this function
    // returns.
    bar.reset();
    preview(page.site(), &page, std::move(document), options);
}

} // namespace korvane
