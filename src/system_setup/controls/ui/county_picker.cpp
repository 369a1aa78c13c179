/*
 * Shows the counties with a tick each, writes a changed tick to the database and then reads the
 * list again. One flag holds which rows are shown, the other what the next press of the select-all
 * button does; that one follows the button, not the single ticks.
 */
#include "system_setup/controls/ui/county_picker.h"

#include "system_setup/controls/core/working_counties.h"
#include "widgets/layouts.h"
#include "widgets/rows_view.h"

namespace korvane {
namespace {

// Each caption names what a press will show, the opposite of the present list.
constexpr char show_selected[] = "Show Selected Counties";
constexpr char show_all[] = "Show All Counties";

} // namespace

CountyPicker::CountyPicker(Installation& site, const QString& select_all)
    : Page(site), list_(new RowsView("County list", county_rows(db(), false))),
      toggle_(button(show_selected, [this] { toggle_shown(); })),
      select_all_(button(select_all, [this] { toggle_all(); }))
{
    list_->set_editable(list_->rows().column_of("selected"), table("fblcnty").field("selected"));
    list_->set_empty_text(QString("No county is selected. Press \"%1\" to choose.").arg(show_all));
    on(list_, &RowsView::cell_edited, [this](qint64 key, int, const QVariant& selected) {
        set_working_county(db(), key, selected.toBool());
        // While only working counties are shown, this drops a county that was just unticked.
        list_->reload();
    });
    toggle_->setMinimumWidth(toggle_->sizeHint().width());
    setLayout(column({{list_, 1}, row({toggle_, select_all_, stretch})}));
}

void CountyPicker::toggle_shown()
{
    // Takes the opposite of the flag because the flag changes only on the next line.
    list_->set_rows(county_rows(db(), !working_only_));
    working_only_ = !working_only_;
    toggle_->setText(working_only_ ? show_all : show_selected);
    select_all_->setEnabled(!working_only_);
}

bool CountyPicker::is_on_working_county() const
{
    // Without a current row this is false, and no value is asked for.
    return list_->current_key() && list_->current_value("selected").toBool();
}

void CountyPicker::toggle_all()
{
    // The first press selects all, even if every county was already ticked by hand.
    set_all_working_counties(db(), !all_selected_);
    all_selected_ = !all_selected_;
    select_all_->setText(all_selected_ ? "Un-Select All" : "Select All");
    list_->reload();
    if (all_selected_)
        list_->set_current_row(0);
}

} // namespace korvane
