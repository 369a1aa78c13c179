/*
 * Puts one directory, licensed or not, on three tabs: a single record, the entry defaults and a
 * table of all its establishments. The current row of the table decides what the rest of the page
 * works on, as show_current() passes its key to the record page and the record shown there to the
 * defaults page. After an action the record page is refreshed or the table reloaded, so that the
 * tabs agree again.
 */
#include "estab_directory/ui/directory_page.h"

#include "estab_directory/core/directory.h"
#include "estab_directory/core/web_map.h"
#include "estab_directory/ui/defaults_page.h"
#include "estab_directory/ui/editable_rows.h"
#include "estab_directory/ui/envelope_print.h"
#include "estab_directory/ui/estab_info_dialog.h"
#include "estab_directory/ui/outlook.h"
#include "estab_directory/ui/record_page.h"
#include "widgets/layouts.h"
#include "widgets/navigation_buttons.h"
#include "widgets/rows_view.h"

#include <QTabWidget>

namespace korvane {

DirectoryPage::DirectoryPage(Installation& site, Directory directory, QPushButton* close)
    : Page(site), directory_(directory), pages_(new QTabWidget), record_(new RecordPage(site, directory)),
      defaults_(new DefaultsPage(site, directory)),
      browse_(new RowsView("Establishments", directory_rows(db(), directory)))
{
    const bool licensed = directory == Directory::licensed;
    pages_->addTab(record_, licensed ? "License Directory" : "Non-License Directory");
    pages_->addTab(defaults_, "Data Entry Defaults");
    pages_->addTab(browse_page(), licensed ? "Browse Licensed Establishments" : "Browse Non-Licensed Establishments");

    auto* navigation = new NavigationButtons;
    // The buttons step through the rows of the table, so they also change the record while another
    // tab is in front.
    navigation->follow(browse_);
    setLayout(column({{pages_, 1}, row({navigation, stretch, action_buttons(), stretch, close})}));

    connect_fill_buttons();
    on(browse_, &RowsView::current_row_changed, [this] { show_current(); });
    on(record_, &RecordPage::stored, [this] { browse_->reload(); });
    // The table got its rows before its signal was connected, so the first record is shown by
    // hand. This has to follow action_buttons(), whose buttons it enables or disables.
    show_current();
}

void DirectoryPage::connect_fill_buttons()
{
    on(defaults_, &DefaultsPage::fill_current_requested, [this] {
        fill_current_record(site(), record_->shown());
        record_->refresh();
    });
    on(defaults_, &DefaultsPage::fill_all_requested, [this] {
        // On false the current row and the shown record stay as they are.
        if (!fill_all_records(site(), directory_, record_->shown()))
            return;
        browse_->set_current_row(0);
        record_->refresh();
    });
}

QWidget* DirectoryPage::browse_page()
{
    constexpr int first_after_the_number = 1;
    edit_in_place(*this, browse_, directory_table(directory_), first_after_the_number,
                  [this](qint64 rowid, const QString& field, const QVariant& value) {
                      // Stored by rowid and not by row position, so the sort order of the table
                      // does not matter. The record page may be showing the same establishment and
                      // has to read it again.
                      store_establishment_field(db(), directory_, rowid, field, value);
                      record_->refresh();
                  });
    browse_->set_empty_text("The directory holds no establishments.");
    return padded(column({browse_}));
}

QLayout* DirectoryPage::action_buttons()
{
    // Kept apart from the other buttons because it must also work in an empty directory.
    add_ = icon_button("add", "Click to add a new establishment", [this] { add(); });
    // Each handler asks the record page for its establishment at the moment of the click, so a
    // change of row needs no new connections.
    needing_an_establishment_ = {
        icon_button("delete", "Click to delete the displayed establishment", [this] { remove(); }),
        icon_button("info", "Enter additional information for the establishment", [this] { edit_information(); }),
        icon_button("mail", "Print envelopes or labels",
                    [this] { EnvelopePrint(site(), this, directory_, record_->shown().estab).exec(); }),
        icon_button("map", web_map_tooltip, [this] { show_on_map(site(), record_->shown()); }),
        icon_button("calendar", "Schedule inspection using Microsoft Outlook",
                    [this] { Outlook(site(), this, directory_, record_->shown()).exec(); }),
    };

    // A pen shows no tooltips, so each picture has a word beside it.
    const QStringList words{"Add", "Delete", "Info", "Envelope", "Map", "Schedule"};
    QHBoxLayout* buttons = row({});
    for (QToolButton* action : QList{add_} + needing_an_establishment_) {
        // The count before the button is added is its index: 0 gives "Add", 1 gives "Delete". The
        // words must therefore keep the order of the buttons, with one for each.
        action->setText(words[buttons->count()]);
        action->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        buttons->addWidget(action);
    }
    return buttons;
}

void DirectoryPage::show_current()
{
    // The record page goes first, because shown() is what the defaults page gets next.
    record_->show_establishment(browse_->current_key());
    defaults_->show_current_record(record_->shown());
    for (QToolButton* action : needing_an_establishment_)
        action->setEnabled(browse_->row_count() > 0);
}

void DirectoryPage::add()
{
    const Addition addition = add_establishment(site(), directory_);
    if (!addition.resets_order)
        return;

    // Read before set_rows(), since new rows can change the current row, and show_current() would
    // then put another record on the record page. Without a new rowid the establishment shown so
    // far is selected again.
    const qint64 wanted = addition.rowid.value_or(record_->shown().rowid);
    browse_->set_rows(directory_rows(db(), directory_));
    browse_->set_current_key(wanted);
    if (addition.rowid) {
        pages_->setCurrentWidget(record_);
        record_->setFocus();
    }
}

void DirectoryPage::remove()
{
    if (!delete_establishment(site(), directory_, record_->shown()))
        return;
    add_->setEnabled(false); // until the directory has been closed and packed
    browse_->reload();
}

void DirectoryPage::edit_information()
{
    const Establishment& shown = record_->shown();
    EstabInfoDialog(site(), this, EstabInfoDialog::Over::directory, {shown.estab, shown.cnty_code, shown.name}).exec();
    // Refreshed however the dialog was closed.
    record_->refresh();
}

} // namespace korvane
