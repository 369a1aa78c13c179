/*
 * Builds a dialog with two tabs, one for sanitizer readings and one for temperatures, from a
 * single page class. A ReadingSort holds what differs between them: table, pick list, captions,
 * tips and columns. Each page works directly on its own vector in the report through a RecordList,
 * whose form edits the current reading. The pick list beside it supplies product names, which go
 * into a reading when it is added or while it has no name yet.
 */
#include "inspection_forms/ui/sanitizer_temp_form.h"

#include "estab_directory/row_editing/core/stored_row.h"
#include "inspection_forms/core/pick_list.h"
#include "inspection_forms/ui/controls.h"
#include "inspection_forms/ui/record_list.h"
#include "widgets/layouts.h"

#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>

namespace korvane {
namespace {

/// What tells the two pages apart.
struct ReadingSort {
    QString table;
    PickList pick_list;
    QString pick_caption, list_caption, location_caption;
    QString add_tip, temperature_tip, location_tip;
    std::vector<Column> columns;
    // Decides whether the page has the concentration entry and the operator buttons, and whether a
    // new reading starts with an operator.
    bool has_concentration = false;
};

ReadingSort sanitizers()
{
    return {.table = "food_san",
            .pick_list = san_items(),
            .pick_caption = "Product",
            .list_caption = "Current Sanitizer Data",
            .location_caption = "Sanitizer &Location:",
            .add_tip = "Click to add a sanitizer to the report",
            .temperature_tip = "Enter the sanitizer temperature here. Use a numeric value only.",
            .columns = {{"Deleted", "deleted", 6},
                        {"Product", "product", 20},
                        {"Operator", "operator", 7},
                        {"Concent.", "concentrat", 8},
                        {"Location", "location", 30},
                        {"Temp", "temp", 7},
                        {"Violation", "violation", 7}},
            .has_concentration = true};
}

ReadingSort temperatures()
{
    // has_concentration stays false here, and the columns accordingly leave out the operator and
    // the concentration.
    return {.table = "foodtemp",
            .pick_list = temp_items(),
            .pick_caption = "Process/Item",
            .list_caption = "Current Temperature Data",
            .location_caption = "&Details:",
            .add_tip = "Click to add a temperture to the report",
            .temperature_tip = "Enter the food/equipment temperature here. Use a numeric value only.",
            .location_tip = "Enter temperature details",
            .columns = {{"Deleted", "deleted", 6},
                        {"Item", "product", 24},
                        {"Details", "location", 40},
                        {"Temp", "temp", 7},
                        {"Violation", "violation", 7}}};
}

// One tab of the dialog. It keeps references to the report's header and readings, so the report
// must outlive it.
class ReadingsPage : public Page {
public:
    // `sort` has been moved from once sort_ is set, so the list is built from sort_. This needs
    // sort_ to be declared before list_.
    ReadingsPage(Installation& site, ReadingSort sort, const InspectionHeader& header, std::vector<Reading>& readings)
        : Page(site), sort_(std::move(sort)), header_(header), readings_(readings),
          list_(new RecordList(sort_.list_caption, sort_.table, readings, sort_.columns)), items_(new QListWidget)
    {
        // The list is also where a reading is marked as deleted, since the entry form has no
        // control for that.
        for (const Column& column : sort_.columns)
            list_->allow_editing({column.expression});
        list_->set_empty_text("Click \"Add\" for each reading.");
        const auto add_one = [this] { add_reading(); };
        QPushButton* add = with_tip(primary_button("&Add", "add", add_one), sort_.add_tip);
        set_padded_layout(this, column({row({{pick_group(), 2}, {group("Reading", entry_form()), 3}}),
                                        row({label(sort_.list_caption, Role::heading), stretch, add}),
                                        {list_, 1}}));
        show_items();
        list_->reload();
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        // A spontaneous event comes from the window system, for example when a minimized window is
        // restored. The user's row and focus are then left alone; they are reset only when the
        // program shows the page, as on a change of tab.
        if (event->spontaneous())
            return;
        list_->set_current_row(0);
        items_->setFocus();
    }

private:
    QWidget* pick_group()
    {
        items_->setAccessibleName(sort_.pick_caption);
        items_->setMaximumHeight(190);
        // Serves both signals. Where one press sends both, the second call finds the product
        // already filled in and changes nothing.
        const auto pick = [this](QListWidgetItem* item) { name_unnamed_reading(item->text()); };
        on(items_, &QListWidget::itemClicked, pick);
        on(items_, &QListWidget::itemActivated, pick);
        return group(sort_.pick_caption,
                     column({row({caption("Availa&ble Values", items_), stretch,
                                  icon_button("add", "Add Product To List", [this] { add_item(); }),
                                  icon_button("delete", "Delete Product From List", [this] { remove_item(); })}),
                             items_}));
    }

    QLayout* entry_form()
    {
        BoundForm& reading = list_->form();
        QFormLayout* entries = form({});
        if (sort_.has_concentration) {
            first_entry_ = reading.line("concentrat");
            select_on_entry(first_entry_);
            add_row(entries, "Co&ncentration", row({first_entry_, operator_buttons(), stretch}));
        }
        QLineEdit* temperature = reading.line("temp");
        select_on_entry(temperature);
        add_row(entries, "&Temperature:", row({temperature, label("(Example: 72)", Role::muted), stretch}));
        temperature->setToolTip(sort_.temperature_tip);
        QPlainTextEdit* location = reading.memo("location");
        location->setToolTip(sort_.location_tip);
        location->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        location->setFixedHeight(110);
        add_row(entries, sort_.location_caption, location);
        add_row(entries, "", reading.check("violation", "&Violation Issued?:"));
        // Without a concentration the temperature is the first thing to type, so add_reading()
        // puts the cursor there.
        if (!first_entry_)
            first_entry_ = temperature;
        return entries;
    }

    /// They show the last choice, whichever reading is current.
    QLayout* operator_buttons()
    {
        QHBoxLayout* buttons = row({});
        for (const auto& [text, sign] : {std::pair("Less than", "<"), {"Equal to", "="}, {"Greater than", ">"}}) {
            auto* option = new QRadioButton(text);
            // Reacts to clicked, which setChecked() does not send. Resetting the buttons from code
            // therefore never writes to a reading. `sign` points to a string literal, so copying
            // the pointer is enough.
            on(option, &QRadioButton::clicked, [this, sign = sign] { list_->form().set("operator", sign); });
            buttons->addWidget(option);
            if (*sign == '=')
                equal_to_ = option;
        }
        equal_to_->setChecked(true);
        return buttons;
    }

    // The order matters: the list must be reloaded before the new row exists in it, and the row
    // must be current before the form can fill in its product. With three readings the list then
    // has four rows, and row 3 becomes current.
    void add_reading()
    {
        // The "=" agrees with the "Equal to" button, which is checked again below. A temperature
        // gets an empty operator.
        readings_.push_back({.rptnumber = header_.rptnumber,
                             .e_num = header_.licennum,
                             .operator_ = sort_.has_concentration ? "=" : ""});
        list_->reload();
        list_->set_current_row(list_->row_count() - 1);
        // value(0) gives null when nothing is selected; the reading then stays unnamed until an
        // item is picked.
        if (const QListWidgetItem* item = items_->selectedItems().value(0))
            list_->form().set("product", item->text());
        // Null on the temperatures page, which has no operator buttons.
        if (equal_to_)
            equal_to_->setChecked(true);
        first_entry_->setFocus();
    }

    /// What is picked is the item of the next reading that Add makes. It goes to the current reading only while that
    /// has none, so that a pick meant for the next reading never changes one already given; the list's own column
    /// changes a reading's item on purpose.
    void name_unnamed_reading(const QString& item)
    {
        const Reading* current = list_->current();
        if (current && current->product.isEmpty())
            list_->form().set("product", item);
    }

    void add_item()
    {
        // Without a new item, nothing changes. Otherwise the item names the current reading if
        // that has no product, and is selected in the refilled list, ready for the next Add.
        if (const auto item = sort_.pick_list.add_item(site())) {
            name_unnamed_reading(item->item_desc);
            show_items(item->rowid);
            items_->setFocus();
        }
    }

    void remove_item()
    {
        if (const QListWidgetItem* item = items_->selectedItems().value(0)) {
            // The row is found by the rowid that show_items() stored with the item, not by its
            // text. Readings that already use the item keep their own copy of the name.
            delete_row(db(), sort_.pick_list.table, item->data(Qt::UserRole).toLongLong());
            show_items();
        }
        items_->setFocus();
    }

    // Refills the list from the database. Clearing it drops the selection too, so unless `chosen`
    // matches a stored rowid nothing is selected afterwards, and Add makes a reading without a
    // product.
    void show_items(qint64 chosen = 0)
    {
        items_->clear();
        for (const PickList::Item& stored : sort_.pick_list.items(db())) {
            auto* item = new QListWidgetItem(stored.item_desc, items_);
            item->setData(Qt::UserRole, stored.rowid);
            if (stored.rowid == chosen)
                items_->setCurrentItem(item);
        }
    }

    ReadingSort sort_;
    const InspectionHeader& header_;
    std::vector<Reading>& readings_;
    RecordList<Reading>* list_;
    QListWidget* items_;
    QLineEdit* first_entry_ = nullptr;
    QRadioButton* equal_to_ = nullptr;
};

} // namespace

SanitizerTempForm::SanitizerTempForm(Installation& site, QWidget* parent, Inspection& report)
    : Dialog(site, parent, "sanitizer_temp_form", "Temperatures and Sanitizers")
{
    auto* pages = new QTabWidget;
    // Both pages share the header but have separate vectors, so a reading added on one tab never
    // shows on the other.
    pages->addTab(new ReadingsPage(site, sanitizers(), report.current_insp, report.current_food_san),
                  "Equipment and Surface Sanitizers");
    pages->addTab(new ReadingsPage(site, temperatures(), report.current_insp, report.current_foodtemp),
                  "Equipment and Food Temperatures");
    body()->addWidget(pages, 1);
    body()->addLayout(row({stretch, close_button()}));
    resize(900, 640);
}

} // namespace korvane
