/*
 * Builds the screen on which a report is started or picked for modification. Both ways end in
 * handing over to an order form: a new report takes its type, date and time from the controls,
 * while a modification needs just the number of the chosen row. The selection in the list governs
 * which controls are enabled.
 */
#include "inspection_forms/ui/inspections.h"

#include "inspection_forms/ui/controls.h"
#include "inspection_forms/ui/orderform.h"
#include "widgets/layouts.h"
#include "widgets/rows_view.h"

namespace korvane {

Inspections::Inspections(Installation& site, const Kind& kind)
    : Screen(site, "inspections", kind.short_name + (kind.is_plan_review ? " Report" : " Inspection"), kind.icon,
             Size::compact)
{
    auto* types = new TypeOptions(
        {InspectionType::full, InspectionType::follow_up, InspectionType::construction, InspectionType::partial});
    DateBox* date = required_date_box("Date:", site.today());
    TimeBox* time = time_picker(site.clock().now().time());
    auto* use_time =
        with_tip(new QCheckBox("U&se"), "Use this time instead of the time at which the report is started");

    auto* reports = new RowsView("Completed Reports", past_insp(site, kind));
    reports->set_empty_text("There are no reports that can be modified.");
    reports->setMinimumSize(720, 260);
    // Making the last row current brings it into view, but also selects it. The selection is
    // cleared again so that nothing counts as chosen on opening.
    reports->set_current_row(reports->row_count() - 1);
    reports->clearSelection();
    reports->clear_choice_on_right_click();

    const auto start_new = [=, this, &site, &kind] {
        // The time box keeps the moment at which the screen was opened; unless "Use" is ticked,
        // the clock is read when the button is pressed.
        const QTime moment = use_time->isChecked() ? time->time() : site.clock().now().time();
        // If no start comes back, this screen simply stays.
        if (const auto start = new_report(site, kind, types->insp_option(), date->date(), moment))
            hand_over(std::make_unique<OrderForm>(site, *start));
    };
    const auto start_modifying = [=, this, &site, &kind] {
        const QString number = reports->current_value("rptnumber").toString();
        hand_over(std::make_unique<OrderForm>(site, InspectionStart{&kind, number, true}));
    };
    QPushButton* modify = button("&Modify Report", "edit", start_modifying);
    modify->setEnabled(false);
    // click() does nothing while the button is disabled, so a row can be activated only when it is
    // also chosen.
    connect(reports, &RowsView::activated, modify, &QPushButton::click);
    connect(reports->selectionModel(), &QItemSelectionModel::selectionChanged, this, [=] {
        const bool chosen = reports->selectionModel()->hasSelection();
        modify->setEnabled(chosen);
        // A modification does not use the type options, so they are off while a report is chosen.
        types->setEnabled(!chosen);
    });

    QLabel* heading = label("C&ompleted Reports", Role::heading);
    heading->setBuddy(reports);
    body()->addLayout(
        row({{types, 1},
             {group("Inspection Date/Time", form({{"&Date:", date}, {"&Time:", row({{time, 1}, use_time})}})), 1}}));
    body()->addLayout(row({heading, stretch, label("A right click clears the choice.", Role::muted)}));
    body()->addWidget(reports, 1);
    body()->addLayout(row({primary_button("&New Report", "add", start_new), modify, stretch, close_button()}));
}

} // namespace korvane
