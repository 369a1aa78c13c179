/*
 * Reads the current report numbers once, while the screen is built, and lays them out in a grid
 * with report types down the side and the two series across. The boxes are read-only and are not
 * refreshed afterwards.
 */
#include "system_setup/setup/ui/cur_rpt_num.h"

#include "records/report_numbers.h"
#include "widgets/layouts.h"

#include <QGridLayout>
#include <QLineEdit>

namespace korvane {
namespace {

// Needs ten numbers: the five licensed ones in the order of `types`, then the five non-licensed
// ones.
QGridLayout* number_grid(const QStringList& numbers)
{
    const QStringList types = {"Food & Beverage", "Lodging", "Mobile Home Park/RCA", "Swimming Pools/Spas",
                               "Youth Camps"};
    const QStringList series = {"Licensed:", "Non-Licensed:"};

    auto* grid = new QGridLayout;
    grid->setSpacing(spacing);
    grid->addWidget(label("Report Type", Role::heading), 0, 0);
    for (int type = 0; type < types.size(); ++type)
        grid->addWidget(label(types[type]), type + 1, 0);
    for (int place = 0; place < series.size(); ++place) {
        grid->addWidget(label(series[place], Role::heading), 0, place + 1);
        for (int type = 0; type < types.size(); ++type) {
            // Type 2 of place 1 reads numbers[1 * 5 + 2], the eighth, and lands in row 3, column
            // 2, because row 0 and column 0 hold the headings.
            auto* box = new QLineEdit(numbers[place * types.size() + type]);
            box->setReadOnly(true);
            // The headings are separate labels, so each box carries both of its own, as in
            // "Licensed: Lodging".
            box->setAccessibleName(series[place] + u' ' + types[type]);
            grid->addWidget(box, type + 1, place + 1);
        }
    }
    return grid;
}

} // namespace

CurRptNum::CurRptNum(Installation& site, const QString& name)
    : Screen(site, name, "Current Report Numbers", "list", Size::compact)
{
    body()->addWidget(
        group("Information", column({paragraph("The data on this screen indicates the last used report number for a "
                                               "specific report type. Report numbers cannot be reused within a report "
                                               "type.")})));
    body()->addLayout(number_grid(current_report_numbers(db())));
    body()->addLayout(row({stretch, close_button()}));
}

} // namespace korvane
