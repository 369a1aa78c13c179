/*
 * Shows one kind's reports either singly or as a list, with the list's current row as the one
 * selection behind both views. A change of row and a press of the list button both end in
 * refresh(), which brings the command buttons, the icon, the visible page and the displayed report
 * into line. Printing and deleting take their rowid from the same current row.
 */
#include "report_programs/completed_inspections/ui/kind_tab.h"

#include "report_programs/completed_inspections/core/stored_reports.h"
#include "report_programs/completed_inspections/ui/detail_page.h"
#include "report_programs/completed_inspections/ui/reprint.h"
#include "widgets/layouts.h"
#include "widgets/rows_view.h"

#include <QCheckBox>
#include <QStackedWidget>

namespace korvane {

KindTab::KindTab(Installation& site, const Kind& kind)
    : Page(site), kind_(kind), pages_(new QStackedWidget), detail_(new ReportDetailPage(site, kind)),
      reports_(new RowsView("Reports", stored_reports(db(), kind)))
{
    reports_->setToolTip(
        "Click on the column header to sort records.  Hold down the Ctrl key to sort in descending order.");
    reports_->set_empty_text("There are no completed inspections of this kind.");
    // refresh() selects the pages by index: the detail page must be 0 and the list 1.
    pages_->addWidget(detail_);
    pages_->addWidget(reports_);
    // buttons() creates list_toggle_, preview_ and delete_, which are null until then, so it must
    // run before the connections and refresh() below.
    set_padded_layout(this, column({{pages_, 1}, buttons()}));

    on(reports_, &RowsView::current_row_changed, [this] { refresh(); });
    on(list_toggle_, &QToolButton::toggled, [this](bool list) {
        refresh();
        if (list) {
            reports_->setFocus();
            reports_->scrollTo(reports_->currentIndex());
        }
    });
    // The button is checked while the list shows, so activating a row unchecks it and opens that
    // report.
    connect(reports_, &RowsView::activated, list_toggle_, &QToolButton::toggle);
    refresh();
}

QLayout* KindTab::buttons()
{
    list_toggle_ = tool_button("list", "List of Reports");
    list_toggle_->setText("&List");
    list_toggle_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    list_toggle_->setCheckable(true);

    // value() throws when there is no current row; refresh() disables the button while the list is
    // empty.
    const auto print_preview = [this] { reprint(site(), this, kind_, reports_->current_key().value()); };
    preview_ = primary_button("&Print Preview", "print", print_preview);
    preview_->setToolTip("Click to view/print report ");
    delete_ = button("&Delete Report", "delete", [this] { delete_displayed(); });
    delete_->setToolTip("Click to Delete the displayed report number");

    QHBoxLayout* line =
        row({list_toggle_, preview_, stretch, delete_, button("&Close", [this] { emit close_requested(); })});
    // Position 2 follows the toggle and the preview button and precedes the stretch.
    if (kind_.is(KindId::food))
        line->insertWidget(2, cfp_switch());
    return line;
}

QWidget* KindTab::cfp_switch()
{
    auto* box = new QCheckBox("Do CFP &Form");
    box->setChecked(site().setup().fei_form);
    // setChecked() does not emit clicked, so putting the box back after a failed update does not
    // start another one.
    connect(box, &QCheckBox::clicked, this, [this, box](bool wanted) {
        if (!attempt([&] { update_setup(db(), {{"fei_form", wanted}}); }))
            box->setChecked(!wanted);
    });
    return box;
}

void KindTab::delete_displayed()
{
    if (!delete_report(site(), kind_, reports_->current_key().value()))
        return;
    reports_->reload();
    reports_->set_current_row(0);
    for (QPushButton* command : {preview_, delete_})
        command->setVisible(reports_->row_count() > 0);
}

void KindTab::refresh()
{
    const bool list = list_toggle_->isChecked();
    // Both commands are off in list mode, so they act only on a report that is open in front of
    // the user.
    for (QPushButton* command : {preview_, delete_})
        command->setEnabled(!list && reports_->row_count() > 0);
    list_toggle_->setIcon(list ? icon("folder", colors::accent) : icon("list"));
    pages_->setCurrentIndex(list ? 1 : 0);
    // The detail page is loaded only when visible, which spares a database read for each row
    // passed in the list. Leaving the list comes back here through toggled.
    if (!list)
        detail_->show_report(reports_->current_key());
}

} // namespace korvane
