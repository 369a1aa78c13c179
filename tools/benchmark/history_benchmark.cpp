/*
 * Times opening, sorting and moving through the completed inspections, and opening a bookmark
 * editor and a very long rules text, which is also searched. The cases on the reports share
 * `measure_reports`, which keeps one painted screen for every round and times only an action on
 * its list with the repaint. The opening cases build their screen inside the timed work instead,
 * so that its construction and its closing count as well. Cases that lengthen the rules ask for a
 * writable installation first.
 */
#include "benchmark/harness.h"
#include "inspection_forms/bookmarks/ui/edit_bookmark.h"
#include "inspection_forms/rules/ui/viewers.h"
#include "report_programs/completed_inspections/ui/data_activity.h"
#include "report_programs/completed_inspections/ui/kind_tab.h"
#include "widgets/rows_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>

namespace korvane::bench {
namespace {

/// Times `action` on the food reports, and the painting that follows it.
void measure_reports(benchmark::State& state, const std::function<void(RowsView&)>& action)
{
    LargeInstallation site;
    DataActivity screen(site);
    show_painted(screen);
    RowsView& reports = *screen.findChild<KindTab*>()->reports();
    const auto work = [&] {
        action(reports);
        // `repaint()` paints at once, where `update()` would leave the painting to the event loop,
        // outside the timed work.
        screen.repaint();
    };
    // Back to the first row before each round, or a move to row 1 or to the last row would find
    // itself already there from the second round on.
    measure(state, {.work = work, .prepare = [&] { reports.set_current_row(0); }});
}

void measure_sort(benchmark::State& state, const QString& field)
{
    measure_reports(state, [&](RowsView& list) { list.sort_by(list.rows().column_of(field), Qt::AscendingOrder); });
}

/// Makes the food rules 2 MB long, with "needle" at their very end.
void lengthen_rules(Database& db)
{
    const QString text = rules().text(db, rules().chapters.front());
    // The division rounds down and the 1 added makes up for it: a chapter of 300,000 characters is
    // repeated 6 + 1 times, which gives 2,100,000. The chapter must not be empty, since its size
    // is the divisor.
    db.update("rules", Values{{"foodcode", text.repeated(2'000'000 / text.size() + 1) + "needle"}}, "1");
}

} // namespace

KORVANE_BENCHMARK(completed_inspections_opens, .ms = 200)
{
    LargeInstallation site;
    measure(state, {[&] {
                DataActivity screen(site);
                show_painted(screen);
            }});
}

KORVANE_BENCHMARK(completed_inspections_sorts_by_name, .ms = 100)
{
    measure_sort(state, "name");
}

KORVANE_BENCHMARK(completed_inspections_sorts_by_date, .ms = 100)
{
    measure_sort(state, "inspdate");
}

KORVANE_BENCHMARK(completed_inspections_moves_to_the_next, .ms = 100)
{
    measure_reports(state, [](RowsView& list) { list.set_current_row(1); });
}

KORVANE_BENCHMARK(completed_inspections_moves_to_the_last, .ms = 100)
{
    measure_reports(state, [](RowsView& list) { list.set_current_row(list.row_count() - 1); });
}

KORVANE_BENCHMARK(bookmark_editor_opens)
{
    LargeInstallation site;
    measure(state, {[&] {
                EditBookmark screen(site);
                show_painted(screen);
            }});
}

KORVANE_BENCHMARK(rules_of_2_mb_open)
{
    LargeInstallation site(LargeInstallation::write);
    lengthen_rules(site.db());
    measure(state, {[&] {
                TextScreen screen(site, "rules", rules());
                show_painted(screen);
            }});
}

KORVANE_BENCHMARK(rules_of_2_mb_find_their_last_word, .ms = 100)
{
    LargeInstallation site(LargeInstallation::write);
    lengthen_rules(site.db());
    TextScreen screen(site, "rules", rules());
    show_painted(screen);
    auto* text = screen.findChild<QPlainTextEdit*>("foodcode");
    // The controls are looked up below the text's own parent, so that one elsewhere on the screen
    // is not taken for them.
    const QWidget* page = text->parentWidget();
    // The word was appended in lower case, so only a search that ignores case can reach it.
    page->findChild<QComboBox*>()->setEditText("NEEDLE");
    page->findChild<QCheckBox*>()->setChecked(false);
    const auto work = [&] {
        page->findChild<QPushButton*>()->click();
        screen.repaint();
    };
    // The cursor returns to the start so that each round has the whole text ahead of it, not just
    // what follows the last hit.
    measure(state, {.work = work, .prepare = [&] { text->moveCursor(QTextCursor::Start); }});
}

} // namespace korvane::bench
