/*
 * Shows the form of the list's current row in display fields and previews it. The list exists from
 * the start, though hidden, because the navigation buttons work by moving its current row; each
 * move loads `shown_` anew and then the fields bound to it. A button switches between this compact
 * view and one with the list below the fields.
 */
#include "report_programs/cfp_reports/ui/cfp_reports.h"

#include "cfp_form/layouts/fei_report_temp.h"
#include "printing/my_preview.h"
#include "report_programs/cfp_reports/core/saved_cfp_forms.h"
#include "widgets/bound_form.h"
#include "widgets/layouts.h"
#include "widgets/navigation_buttons.h"
#include "widgets/rows_view.h"

#include <QLineEdit>

namespace korvane {

// `shown_` is declared before `form_` and so exists when its fields are bound here. Later records
// are assigned to it, which keeps the bound fields in place.
CfpReports::CfpReports(Installation& site)
    : Screen(site, "cfp_reports", "CFP Reports", "clipboard"),
      form_(new BoundForm(this, "fei_report", shown_.fields())),
      list_(new RowsView("CFP reports", saved_cfp_forms(db()))), incomplete_(label("Incomplete Report", Role::danger)),
      more_(button("&More...", [this] { switch_view(); })), browser_(new QWidget)
{
    auto* navigation = new NavigationButtons;
    navigation->follow(list_);
    QPushButton* print = primary_button("Print Pre&view", "print", [this] { print_preview(); });
    // Decided once, as this screen neither saves nor deletes forms.
    print->setEnabled(list_->row_count() > 0);
    list_->set_empty_text("No CFP form has been saved.");

    QFormLayout* place = form(
        {{"Name:", form_->display("name")}, {"Address:", form_->display("addr")}, {"City:", form_->display("city")}});
    QFormLayout* report =
        form({{"Report Number:", form_->display("rptnumber")}, {"Inspection Date:", form_->display("insp_date")}});
    title_line()->addWidget(incomplete_);
    browser_->setLayout(column(
        {card(row({{place, 1}, gap, report})), row({navigation, stretch, print, more_, close_button("&Close ")})}));
    // The compact view stands in the middle of the window; the full one gives the room to the list.
    above_ = body()->count();
    // This stretch takes the index just kept in `above_`, by which switch_view() finds it again.
    // The lower one is found as the body's last item, so nothing may be added after it.
    body()->addStretch(1);
    body()->addWidget(browser_, 0, Qt::AlignHCenter);
    body()->addWidget(list_, 1);
    body()->addStretch(1);
    list_->hide();

    on(list_, &RowsView::current_row_changed, [this] { show_current(); });
    // A row that became current before the connection was made has sent no signal here, so the
    // first form is loaded by hand.
    show_current();
}

void CfpReports::show_current()
{
    // Without a current row a blank record empties the fields, and the mark for an incomplete
    // report stays hidden.
    const auto key = list_->current_key();
    shown_ = key ? saved_cfp_form(db(), *key) : CfpRecord();
    form_->load();
    // Item 2 is the first that only the inspector can mark.
    incomplete_->setVisible(key && shown_.item(2).status == CfpStatus::unmarked);
}

void CfpReports::switch_view()
{
    // `full` is the view to change to: a hidden list means that the compact one is showing.
    const bool full = list_->isHidden();
    // Kept before the rows are sorted or replaced below, so that the same form can be made current
    // again in the new order.
    const auto key = list_->current_key();
    list_->setVisible(full);
    // In the full view both outer stretches drop to 0 and the list, with its stretch of 1, takes
    // the room; in the compact view they share it and centre the fields.
    body()->setStretch(above_, full ? 0 : 1);
    body()->setStretch(body()->count() - 1, full ? 0 : 1);
    body()->setAlignment(browser_, full ? Qt::Alignment() : Qt::AlignHCenter);
    more_->setText(full ? "&Less..." : "&More...");
    if (full)
        list_->sort_by(list_->rows().column_of("name"), Qt::AscendingOrder);
    else
        list_->set_rows(saved_cfp_forms(db()));
    if (key)
        list_->set_current_key(*key);
}

void CfpReports::print_preview()
{
    const Setup setup = site().setup();
    Document document{.title = "CFP Report " + shown_.rptnumber};
    // Only the report number is taken from the form on screen. The pages are read again by that
    // number, so two forms under one number are both in the preview.
    for (const CfpRecord& record : cfp_forms_of_report(db(), shown_.rptnumber))
        document.append(cfp_page(setup, record));
    preview(site(), this, std::move(document));
}

} // namespace korvane
