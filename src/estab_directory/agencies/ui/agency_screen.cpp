/*
 * Shows the agency directory on two stacked pages, a form for one agency and a grid of all. The
 * grid's current row decides which agency the form shows: navigation, adding and deleting all work
 * through the grid, and its change signal refreshes the form. An edit in the form is stored at
 * once and the grid is reloaded after it. The pages must be built before show_current() runs,
 * because it uses the delete button that the record page creates.
 */
#include "estab_directory/agencies/ui/agency_screen.h"

#include "estab_directory/agencies/layouts/agency_dir.h"
#include "estab_directory/row_editing/ui/editable_rows.h"
#include "printing/my_preview.h"
#include "records/establishment.h"
#include "widgets/layouts.h"
#include "widgets/navigation_buttons.h"
#include "widgets/rows_view.h"

#include <QStackedWidget>

namespace korvane {

// The members are set up in the order of their declaration, so grid_ exists before the form that
// reads its current key. The form's second callback uses record_ and county_, which are set by the
// time a field can be edited.
AgencyScreen::AgencyScreen(Installation& site)
    : Screen(site, "agency", "Agency Contact Directory", "person"), pages_(new QStackedWidget),
      grid_(new RowsView("Agencies", agency_rows(db()))),
      record_(new RowForm<Agency>(
          this, "agency", [this] { return agency_at(db(), grid_->current_key().value_or(0)); },
          [this](const QString& field, const QVariant& value) {
              store_field(db(), "agency", record_->row().rowid, field, value);
              // The county name is looked up by code and is not a field of the agency table, so a
              // changed code needs it fetched again.
              county_->setText(county_name(db(), record_->row().cnty_code));
              // Reloading keeps the grid in step with the form. If the same agency stays current,
              // the handler in the constructor leaves the form alone.
              grid_->reload();
          })),
      county_(new QLineEdit)
{
    county_->setReadOnly(true);
    // The pages go in at the indexes of PageIndex, which setCurrentIndex() relies on later.
    // make_record_page() also sets delete_ and number_, which are null until then.
    pages_->insertWidget(record_page, make_record_page());
    pages_->insertWidget(grid_page, make_grid_page());
    body()->addWidget(pages_, 1);

    // Refreshes the form only if another agency has become current, so a reload after an edit does
    // not refill the form being typed in. A grid without a current row has no key, which differs
    // from every rowid, so that case refreshes too.
    on(grid_, &RowsView::current_row_changed, [this] {
        if (grid_->current_key() != record_->row().rowid)
            show_current();
    });
    // The grid had its rows before the handler was connected, so the first agency has to be shown
    // explicitly.
    show_current();
}

QWidget* AgencyScreen::make_record_page()
{
    auto* navigation = new NavigationButtons;
    navigation->follow(grid_);
    // Reloads even if the user declined, since delete_agency() does not say. After a deletion
    // another row becomes current, and the change signal brings it into the form.
    delete_ = icon_button("delete", "Click to delete the displayed agency", [this] {
        delete_agency(site(), record_->row().rowid);
        grid_->reload();
    });
    const auto browse = [this] {
        pages_->setCurrentIndex(grid_page);
        grid_->setFocus();
    };

    auto* page = new QWidget;
    page->setLayout(column({
        {card(column({row({{agency_info(), 1}, {consultant_info(), 1}}), stretch})), 1},
        row({navigation, stretch, worded("Browse", icon_button("folder", "Browse Agency Directory", browse)),
             worded("Add", icon_button("add", "Click to add a new agency", [this] { add(); })),
             worded("Delete", delete_), stretch, button("&Print Directory", "print", [this] { print_agency(); }),
             closing_button()}),
    }));
    return page;
}

// Edits made in the grid are stored in the same agency table that the form writes to.
QWidget* AgencyScreen::make_grid_page()
{
    edit_in_place(*this, grid_, "agency");
    grid_->set_empty_text("The directory holds no agencies.");
    // An edit in the grid leaves the current key as it was, so the signal handler would not
    // refresh the form. Without show_current() here it would still show the old values.
    const auto back = [this] {
        show_current();
        pages_->setCurrentIndex(record_page);
    };

    auto* page = new QWidget;
    page->setLayout(column({grid_, row({button("&Agency Record", "person", back), stretch, closing_button()})}));
    return page;
}

// number_ is kept for add(), which puts the cursor there. The county code is editable, while
// county_ beside it only displays the matching name.
QWidget* AgencyScreen::agency_info()
{
    number_ = record_->line("agency_num");
    QLineEdit* zip = record_->line("zip");
    return group("Agency Info", form({{"Agency Number:", number_},
                                      {"Contact Person:", record_->line("person")},
                                      {"Agency:", record_->line("agency")},
                                      {"Address:", record_->line("address")},
                                      {"City:", record_->line("city")},
                                      {"State:", row({record_->line("state"), caption("Zip:", zip), zip})},
                                      {"Phone:", record_->line("phone")},
                                      {"Fax:", record_->line("fax")},
                                      {"Agency Email:", record_->line("agency_ema")},
                                      {"County Code:", record_->line("cnty_code")},
                                      {"County:", county_}}));
}

QWidget* AgencyScreen::consultant_info()
{
    return group("Consulting Inspector Info", form({{"Consulting Inspector:", record_->line("consult_s")},
                                                    {"Location:", record_->line("consult_l")},
                                                    {"Phone:", record_->line("consult_fo")},
                                                    {"Fax:", record_->line("consult_fa")},
                                                    {"Email:", record_->line("consult_em")}}));
}

// Makes a new button on each call, because a widget has one parent and both pages need their own.
QPushButton* AgencyScreen::closing_button()
{
    QPushButton* close = close_button();
    close->setToolTip("Close this form");
    return close;
}

// The refresh comes first: row() and has_row() describe the agency loaded by it. With no agency to
// show, the delete button is disabled.
void AgencyScreen::show_current()
{
    record_->refresh();
    county_->setText(record_->row().cnty_name);
    delete_->setEnabled(record_->has_row());
}

// The grid must be reloaded before the new key is set, as it does not know the new row until then.
// Making that row current brings the blank agency into the form, ready for its number.
void AgencyScreen::add()
{
    if (const auto rowid = add_agency(site())) {
        grid_->reload();
        grid_->set_current_key(*rowid);
        number_->setFocus();
    }
}

// Prints the grid's rows in the order they have at the moment, with each agency read afresh from
// the database.
void AgencyScreen::print_agency()
{
    preview(site(), this, agency_dir(site(), agencies_listed(db(), grid_->rows())), {.side_by_side = true});
}

} // namespace korvane
