/*
 * Builds a dialog of three tabs, between which the step buttons move. A click in the first tab's
 * list writes the establishment's name on the line that the second tab shows. The last tab's
 * button calls finish, which works on the report and the establishment given to the constructor
 * and then accepts the dialog.
 */
#include "inspection_forms/combination/ui/combination_report.h"

#include "inspection_forms/combination/core/combination.h"
#include "widgets/date_box.h"
#include "widgets/layouts.h"
#include "widgets/rows_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>

namespace korvane {
namespace {

QLayout* introduction(const QString& heading)
{
    return column({label(heading, Role::heading),
                   paragraph("This tool allows you to select multiple reports for a single establishment and merge "
                             "them into a single document.  Select the establishment that you would like to include "
                             "on a combination report.")});
}

} // namespace

// name_line_ is made before the tabs, since the first tab's handler writes to it and the second
// tab's layout takes it in. Without an open report the dialog can still be shown, but finish then
// returns at once.
CombinationReport::CombinationReport(Installation& site, QWidget* parent, OpenReport* open,
                                     Establishment selected_license)
    : Dialog(site, parent, "combination_report", "Combination Report Builder"), open_(open),
      selected_license_(std::move(selected_license)), steps_(new QTabWidget),
      name_line_(label("No Establishment Selected", Role::heading))
{
    steps_->setAccessibleName("Steps");
    // The tabs must be added in the order of the steps, because the step buttons find them by
    // index.
    steps_->addTab(select_establishment(), "Select Establishment");
    steps_->addTab(select_inspections(), "Select Inspections");
    steps_->addTab(select_options(), "Select Options");
    body()->addWidget(steps_);
    resize(820, 580);
}

QWidget* CombinationReport::select_establishment()
{
    auto* list = new RowsView("Establishments", inspected_establishments(db()));
    // Relies on inspected_establishments having a column called name; the stored text is trimmed
    // for the heading.
    const auto take_name = [this, list] { name_line_->setText(list->current_value("name").toString().trimmed()); };
    // Both signals are needed, as a row can be activated from the keyboard without a click.
    on(list, &RowsView::clicked, take_name);
    on(list, &RowsView::activated, take_name);

    auto* type = new QComboBox;
    type->addItems({"Food & Beverage", "Lodging", "MHP/RCA", "Swimming Pools", "Youth Camps"});
    return padded(column({introduction("Combination Report Builder Step 1"),
                          {list, 1},
                          row({caption("Inspection &Type:", type), type, stretch, step_button("&Next >>", 2)})}));
}

QWidget* CombinationReport::select_inspections()
{
    auto* list = new RowsView("Inspections", combinable_reports(db()));
    list->set_decorator([](int, int column, int role) {
        // Column 0 is the blank one that combinable_reports puts first. A value for the check
        // state role makes Qt draw a box there; the other columns and roles get an empty value.
        return column == 0 && role == Qt::CheckStateRole ? QVariant(Qt::Unchecked) : QVariant();
    });
    DateBox* begin = required_date_box("Begin Filter Date", site().today());
    DateBox* end = required_date_box("End Filter Date", site().today());
    return padded(column({introduction("Combination Report Builder Step 2"),
                          name_line_,
                          {list, 1},
                          row({new QCheckBox("Select &All"), stretch, label("Apply Filter:"),
                               caption("Begin Filter Date", begin), begin, caption("End Filter Date", end), end}),
                          row({stretch, step_button("<< &Back", 1), step_button("&Next >>", 3)})}));
}

QWidget* CombinationReport::select_options()
{
    return padded(column(
        {stretch, row({stretch, step_button("<< &Back", 2), primary_button("&Finish...", [this] { finish(); })})}));
}

QPushButton* CombinationReport::step_button(const QString& caption, int step)
{
    // Steps count from 1 and tabs from 0, so step 2 opens the tab at index 1.
    return button(caption, [this, step] { steps_->setCurrentIndex(step - 1); });
}

void CombinationReport::finish()
{
    // Without a report, on a report that is not a food one, or with a blank establishment number,
    // nothing changes and the dialog stays open.
    if (!open_ || !open_->form.is_food() || selected_license_.estab.isEmpty())
        return;
    // The report is changed in place before the dialog is accepted, so the caller finds it ready
    // when the dialog returns.
    select_combined(*open_, selected_license_);
    accept();
}

} // namespace korvane
