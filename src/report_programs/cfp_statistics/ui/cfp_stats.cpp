/*
 * Offers all or filtered records by inspector and by date, and turns the controls into a
 * CfpStatisticsChoice when a button is pressed. The lambdas build on one another: `choice` reads
 * the controls, `count` runs the query with it, and the last two preview the counts or export them
 * as one row. No counts are kept, so each press queries the database again.
 */
#include "report_programs/cfp_statistics/ui/cfp_stats.h"

#include "printing/my_preview.h"
#include "records/spreadsheet_export.h"
#include "report_programs/cfp_statistics/layouts/cfp_statistics1.h"
#include "widgets/date_box.h"
#include "widgets/layouts.h"

#include <QRadioButton>

namespace korvane {
namespace {

/// Two options, of which the second enables the controls beside it.
QWidget* all_or_filtered(const QString& all_caption, QRadioButton* filter, std::initializer_list<QWidget*> controls)
{
    auto* all = new QRadioButton(all_caption);
    all->setChecked(true);
    filter->setMinimumWidth(200);
    QHBoxLayout* line = row({filter});
    for (QWidget* control : controls) {
        // "All" is checked at the start, and toggled() comes only with a change, so the first
        // state has to be set by hand.
        control->setEnabled(false);
        QObject::connect(filter, &QRadioButton::toggled, control, &QWidget::setEnabled);
        line->addWidget(control);
    }
    line->addStretch();

    // Qt makes radio buttons of the same parent exclude one another. A widget of its own for each
    // pair lets both filters be on together; under one parent, choosing the dates would switch the
    // inspector off.
    auto* pair = new QWidget;
    pair->setLayout(column({all, line}));
    return pair;
}

} // namespace

CfpStats::CfpStats(Installation& site) : Screen(site, "cfp_stats", "CFP Statistics Report", "chart", Size::compact)
{
    auto* by_inspector = new QRadioButton("Filter for Inspector &ID");
    auto* inspector = new QLineEdit;
    inspector->setAccessibleName("Inspector ID");
    auto* by_dates = new QRadioButton("Filter for Inspection &Dates");
    // The dates start as the 365 days before today up to today itself.
    DateBox* first = required_date_box("First date", site.today().addDays(-365));
    DateBox* last = required_date_box("Last date", site.today());
    // Comes after the date boxes because it borrows the width of the first.
    inspector->setFixedWidth(first->width());

    // Copies the pointers and not the contents, so each call sees the controls as they are at that
    // moment.
    const auto choice = [=] {
        // An option that is not checked gives no value, even if its disabled box still holds a
        // text or a date.
        return CfpStatisticsChoice{by_inspector->isChecked() ? std::optional(inspector->text()) : std::nullopt,
                                   by_dates->isChecked() ? std::optional(std::pair(first->date(), last->date()))
                                                         : std::nullopt};
    };
    const auto count = [=, this] {
        prompts().notice("Processing Query...");
        const CfpStatistics statistics = cfp_statistics(db(), choice());
        prompts().notice({});
        return statistics;
    };
    // choice() runs here for the heading and again within count(), both times on the same
    // controls, so the heading fits the counts.
    const auto run_query = [=, this] { preview(this->site(), this, cfp_statistics1(this->site(), choice(), count())); };
    const auto export_row = [=, this] {
        ValueRows rows = cfp_statistics_row(count());
        export_and_open(this->site(), "cfp_stats", rows);
    };

    body()->addWidget(label("What records would you like to select?", Role::heading));
    body()->addWidget(group(
        "Query Options", column({all_or_filtered("&All Inspections", by_inspector, {inspector}), label(),
                                 all_or_filtered("A&ll Inspection dates", by_dates, {first, label("-Thru-"), last})})));
    body()->addLayout(row({primary_button("&Run Query", "search", run_query),
                           icon_button("spreadsheet", "Export to Excel", export_row), stretch, close_button()}));
}

} // namespace korvane
