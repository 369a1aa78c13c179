/*
 * Lists the establishments that match a search word and reports a picked one by signal. A click
 * and an activation of a row both lead to one check against the user's profile, which ends either
 * in the signal or in a message. A separate button switches the window between two heights.
 */
#include "estab_directory/search/ui/search_results.h"

#include "estab_directory/profile/core/profile.h"
#include "estab_directory/search/core/search.h"
#include "widgets/layouts.h"
#include "widgets/rows_view.h"

namespace korvane {
namespace {

constexpr int short_list = 169;
constexpr int tall_list = 486;

} // namespace

SearchResults::SearchResults(Installation& site, QWidget* parent, const QString& word)
    : Dialog(site, parent, "search_results", "Search Results"),
      search_(new RowsView("Search Results", search_establishments(db(), word))),
      more_(button("Show More...", [this] { show_more(!showing_more_); }))
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // About nine tenths opaque, so the window behind stays faintly visible.
    setWindowOpacity(230.0 / 255);
    search_->set_empty_text("No establishment matches the search.");
    search_->setMinimumHeight(short_list);
    on(search_, &RowsView::clicked, [this] { pick(); });
    on(search_, &RowsView::activated, [this] { pick(); });

    // Counted once, which is enough because the rows are set only in the constructor.
    QLabel* current_search_count = label(QString::number(search_->row_count()));
    current_search_count->setObjectName("current_search_count");
    body()->addWidget(search_, 1);
    body()->addWidget(
        group(" Instructions ",
              row({paragraph("Click on the column label to change sort column.  Hold the \"Ctrl\" key  when clicking "
                             "on column label to change the sort order. Screen is resizable.")})));
    body()->addLayout(
        row({label("Total records found:", Role::muted), current_search_count, stretch, more_, close_button()}));
    resize(900, 340);
}

void SearchResults::pick()
{
    // A pick neither closes the dialog nor is remembered, so a receiver of picked() must cope with
    // the same establishment more than once.
    const QString estab = search_->current_value("estab").toString();
    if (is_in_profile(db(), estab))
        emit picked(estab);
    else
        prompts().message("Establishment not found in selected licensed records. Check the establishment list in your "
                          "User Profile.",
                          "Data Result...");
}

void SearchResults::show_more(bool more)
{
    showing_more_ = more;
    more_->setText(more ? "Show Less..." : "Show More...");
    // Around its middle, so that a centred window stays on the screen.
    const int growth = more ? tall_list - short_list : short_list - tall_list;
    // Growing adds 486 - 169 = 317 pixels: the top edge goes up by 158 and the bottom edge down by
    // 159. Taking the rest as growth - growth / 2 keeps the odd pixel, so "Show Less..." undoes
    // the change exactly.
    setGeometry(geometry().adjusted(0, -growth / 2, 0, growth - growth / 2));
}

} // namespace korvane
