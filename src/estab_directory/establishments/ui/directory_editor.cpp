/*
 * Ties the three pages of a directory together around the current row of the browse list. When
 * that row changes, show_current hands its key to the record page, passes the record found there
 * to the defaults page and enables or disables the action buttons. Changes also travel the other
 * way: a field stored on the record page reloads the list, and a cell edited in the list is stored
 * and then refreshes the record page. The action buttons take their establishment from
 * record_->shown() at the moment of the click.
 */
#include "estab_directory/establishments/ui/directory_editor.h"

#include "estab_directory/appointments/ui/outlook.h"
#include "estab_directory/envelopes/ui/envelope_print.h"
#include "estab_directory/establishments/core/directory.h"
#include "estab_directory/establishments/core/web_map.h"
#include "estab_directory/establishments/ui/defaults_page.h"
#include "estab_directory/establishments/ui/estab_info_dialog.h"
#include "estab_directory/establishments/ui/record_page.h"
#include "estab_directory/row_editing/ui/editable_rows.h"
#include "widgets/layouts.h"
#include "widgets/navigation_buttons.h"
#include "widgets/rows_view.h"

#include <QTabWidget>

namespace korvane {

DirectoryEditor::DirectoryEditor(Installation& site, Directory directory, QPushButton* close)
    : Page(site), directory_(directory), pages_(new QTabWidget), record_(new RecordPage(site, directory)),
      defaults_(new DefaultsPage(site, directory)),
      browse_(new RowsView("Establishments", directory_rows(db(), directory)))
{
    const bool licensed = directory == Directory::licensed;
    pages_->addTab(record_, licensed ? "License Directory" : "Non-License Directory");
    pages_->addTab(defaults_, "Data Entry Defaults");
    pages_->addTab(browse_page(), licensed ? "Browse Licensed Establishments" : "Browse Non-Licensed Establishments");

    auto* navigation = new NavigationButtons;
    navigation->follow(browse_);
    setLayout(column({{pages_, 1}, row({navigation, stretch, action_buttons(), stretch, close})}));

    connect_fill_buttons();
    on(browse_, &RowsView::current_row_changed, [this] { show_current(); });
    on(record_, &RecordPage::stored, [this] { browse_->reload(); });
    // The list may have had its current row before the connection above was made, so the first
    // record is shown by hand. action_buttons has to have run by now, or the list of buttons to
    // enable would still be empty.
    show_current();
}

void DirectoryEditor::connect_fill_buttons()
{
    on(defaults_, &DefaultsPage::fill_current_requested, [this] {
        fill_current_record(site(), record_->shown());
        record_->refresh();
    });
    // When fill_all_records returns false, the list and the record page stay as they are.
    on(defaults_, &DefaultsPage::fill_all_requested, [this] {
        if (!fill_all_records(site(), directory_, record_->shown()))
            return;
        browse_->set_current_row(0);
        // Moving to row 0 is not enough: if that establishment was shown already, its key stays
        // the same and show_establishment reads nothing again.
        record_->refresh();
    });
}

QWidget* DirectoryEditor::browse_page()
{
    // Columns count from 0, so editing starts at the second one and the establishment's number
    // cannot be changed in the list.
    constexpr int first_after_the_number = 1;
    edit_in_place(*this, browse_, directory_table(directory_), first_after_the_number,
                  [this](qint64 rowid, const QString& field, const QVariant& value) {
                      store_establishment_field(db(), directory_, rowid, field, value);
                      record_->refresh();
                  });
    browse_->set_empty_text("The directory holds no establishments.");
    return padded(column({browse_}));
}

QLayout* DirectoryEditor::action_buttons()
{
    const auto print = [this] { EnvelopePrint(site(), this, directory_, record_->shown().estab).exec(); };
    const auto schedule = [this] { Outlook(site(), this, directory_, record_->shown()).exec(); };
    add_ = worded("Add", icon_button("add", "Click to add a new establishment", [this] { add(); }));
    needing_an_establishment_ = {
        worded("Delete", icon_button("delete", "Click to delete the displayed establishment", [this] { remove(); })),
        worded("Info", icon_button("info", "Enter additional information for the establishment",
                                   [this] { edit_information(); })),
        worded("Envelope", icon_button("mail", "Print envelopes or labels", print)),
        worded("Map", icon_button("map", web_map_tooltip, [this] { show_on_map(site(), record_->shown()); })),
        worded("Schedule", icon_button("calendar", "Schedule inspection using Microsoft Outlook", schedule)),
    };

    QHBoxLayout* buttons = row({add_});
    // This list also serves show_current, so a button added to it is both placed here and disabled
    // while the directory is empty. "Add" stays out of it, because it has to work in an empty
    // directory.
    for (QToolButton* action : needing_an_establishment_)
        buttons->addWidget(action);
    return buttons;
}

// The record page goes first, since record_->shown() gives the new establishment only once that
// page has taken the key.
void DirectoryEditor::show_current()
{
    record_->show_establishment(browse_->current_key());
    defaults_->show_current_record(record_->shown());
    for (QToolButton* action : needing_an_establishment_)
        action->setEnabled(browse_->row_count() > 0);
}

void DirectoryEditor::add()
{
    const Addition addition = add_establishment(site(), directory_);
    if (!addition.resets_order)
        return;

    // The wanted row is settled before set_rows, which may move the current row and with it what
    // record_->shown() returns. Without a new row id, the establishment shown before becomes
    // current again in the renewed list.
    const qint64 wanted = addition.rowid.value_or(record_->shown().rowid);
    browse_->set_rows(directory_rows(db(), directory_));
    browse_->set_current_key(wanted);
    if (addition.rowid) {
        pages_->setCurrentWidget(record_);
        record_->focus_name();
    }
}

void DirectoryEditor::remove()
{
    if (!delete_establishment(site(), directory_, record_->shown()))
        return;
    add_->setEnabled(false); // until the directory has been closed and packed
    browse_->reload();
}

void DirectoryEditor::edit_information()
{
    const Establishment& shown = record_->shown();
    EstabInfoDialog(site(), this, EstabInfoDialog::Over::directory, {shown.estab, shown.cnty_code, shown.name}).exec();
    // The dialog may have added or deleted the additional information, and the refresh sets the
    // mark beside the name accordingly.
    record_->refresh();
}

} // namespace korvane
