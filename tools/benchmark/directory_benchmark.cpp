/*
 * Times the screens of the establishment directory and the profile dialog on the large
 * installation. The opening cases build the widget within the timed work, so that its construction
 * and first painting count. The moving, sorting and ticking cases build it once beforehand and
 * time one action with the repaint that follows. The cases that close the screen or tick a county
 * work on a copy of the installation.
 */
#include "benchmark/harness.h"
#include "estab_directory/establishments/ui/license_data_entry.h"
#include "estab_directory/profile/ui/edit_profile.h"
#include "estab_directory/search/ui/search_results.h"
#include "widgets/rows_view.h"

#include <QTreeWidget>

namespace korvane::bench {
namespace {

/// The licensed page's list of all establishments.
RowsView& browse_list(const LicenseDataEntry& screen)
{
    // The list with the most rows is taken for it, so the rows have to be loaded by now. The
    // result is dereferenced unchecked: the screen must hold at least one RowsView.
    const auto lists = screen.findChildren<RowsView*>();
    return **std::ranges::max_element(lists, {}, &RowsView::row_count);
}

} // namespace

KORVANE_BENCHMARK(directory_opens, .ms = 300)
{
    LargeInstallation site;
    measure(state, {[&] {
                LicenseDataEntry screen(site);
                show_painted(screen);
            }});
}

KORVANE_BENCHMARK(directory_closes, .ms = 300)
{
    LargeInstallation site(LargeInstallation::write);
    std::optional<LicenseDataEntry> screen;
    // Times the destruction as well as the closing. Each round needs a screen of its own, which
    // the preparation opens untimed.
    const auto work = [&] {
        screen->request_close();
        screen.reset();
    };
    measure(state, {.work = work, .prepare = [&] { show_painted(screen.emplace(site)); }});
}

KORVANE_BENCHMARK(directory_moves_to_another_record, .ms = 100)
{
    LargeInstallation site;
    LicenseDataEntry screen(site);
    show_painted(screen);
    RowsView& list = browse_list(screen);
    measure(state, {[&] {
                // Rounds go on from where the last one stopped: from row 0, the five ask for rows
                // 5000, 10000 and so on to 25000, and so for a different record each time.
                list.set_current_row(list.current_row() + 5000);
                // repaint() paints before it returns, where update() would leave the painting to
                // an event after the timing.
                screen.repaint();
            }});
}

KORVANE_BENCHMARK(directory_sorts, .ms = 100)
{
    LargeInstallation site;
    LicenseDataEntry screen(site);
    show_painted(screen);
    RowsView& list = browse_list(screen);
    measure(state, {[&] {
                list.sort_by(list.rows().column_of("olname"), Qt::DescendingOrder);
                screen.repaint();
            }});
}

KORVANE_BENCHMARK(directory_search_opens, .ms = 100)
{
    LargeInstallation site;
    measure(state, {[&] {
                SearchResults results(site, nullptr, "café");
                show_painted(results);
            }});
}

KORVANE_BENCHMARK(profile_tree_opens, .ms = 300)
{
    LargeInstallation site;
    measure(state, {[&] {
                EditProfile dialog(site, nullptr);
                show_painted(dialog);
            }});
}

KORVANE_BENCHMARK(profile_tree_opens_every_county, .ms = 300)
{
    LargeInstallation site;
    measure(state, {[&] {
                EditProfile dialog(site, nullptr);
                // Depth 0 expands the top-level items only, which brings their children into view.
                dialog.findChild<QTreeWidget*>()->expandToDepth(0);
                show_painted(dialog);
            }});
}

KORVANE_BENCHMARK(profile_tree_ticks_the_largest_county, .ms = 300)
{
    LargeInstallation site(LargeInstallation::write);
    EditProfile dialog(site, nullptr);
    show_painted(dialog);
    const auto code = site.db().value<QString>("SELECT cnty_code FROM licenz GROUP BY 1 ORDER BY count(*) DESC");
    // Without Qt::MatchRecursive only top-level items are searched. first() needs a match, so the
    // tree must hold the county with the most licences.
    QTreeWidgetItem* county = dialog.findChild<QTreeWidget*>()->findItems("Code:" + code, Qt::MatchEndsWith).first();
    measure(state, {[&] {
                // Each round undoes the one before: of five, three change the box one way and two
                // the other, and the median is taken over both.
                county->setCheckState(0, county->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
                dialog.repaint();
            }});
}

} // namespace korvane::bench
