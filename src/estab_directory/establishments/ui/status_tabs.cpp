#include "estab_directory/establishments/ui/status_tabs.h"

#include "estab_directory/establishments/core/data_defaults.h"
#include "estab_directory/establishments/ui/local_cat.h"
#include "estab_directory/row_editing/ui/editable_rows.h"
#include "widgets/layouts.h"
#include "widgets/rows_view.h"

#include <QTabWidget>

namespace korvane {

StatusTabs::StatusTabs(Installation& site, Directory directory, RowForm<Establishment>& record)
    : Page(site), record_(record), categories_(new RowsView("License Status", category_rows(db(), {}))),
      classification_(new RowForm<Classification>(this, "local_cat",
                                                  [this] { return find_classification(db(), record_.row().estab); })),
      always_show_(new QCheckBox("Always show"))
{
    auto* tabs = new QTabWidget;
    tabs->addTab(categories_tab(directory), "License Status");
    const int classification = tabs->addTab(classification_tab(), "Establishment Classification");
    tabs->addTab(food_manager_tab(), "CFM");
    tabs->setTabEnabled(classification, !site.setup().is_state());
    if (load_data_defaults(db()).show_local_cat)
        tabs->setCurrentIndex(classification);
    setLayout(column({tabs}));
}

void StatusTabs::refresh()
{
    categories_->commit_cell();
    categories_->set_rows(category_rows(db(), record_.row().estab));
    classification_->refresh();
}

void StatusTabs::showEvent(QShowEvent*)
{
    attempt([this] { always_show_->setChecked(load_data_defaults(db()).show_local_cat); }); // both directories set it
}

QWidget* StatusTabs::categories_tab(Directory directory)
{
    edit_in_place(*this, categories_, "l_type");
    categories_->setEditTriggers(categories_->editTriggers() | QAbstractItemView::SelectedClicked);
    categories_->set_empty_text("No categories.");

    QPushButton* add = button("Add Category", "add", [this] {
        const auto rowid = add_category(site(), record_.row());
        if (!rowid)
            return;
        categories_->reload();
        categories_->setCurrentIndex(categories_->model()->index(categories_->rows().row_of(*rowid).value(), 0));
        categories_->setFocus();
        categories_->edit(categories_->currentIndex());
    });
    QPushButton* remove = button("Delete Category", "delete", [=, this] {
        delete_category(site(), directory, record_.row(), categories_->current_key());
        categories_->reload();
    });
    add->setToolTip(directory == Directory::licensed ? "Add a license category for this establishment"
                                                     : "Add a non-licensed category for this establishment");
    remove->setToolTip("Delete the selected category");
    return padded(row({{categories_, 1}, column({add, remove, stretch})}));
}

QWidget* StatusTabs::classification_tab()
{
    QPushButton* add = button("Add", "add", [this] {
        add_classification(site(), record_.row());
        classification_->refresh();
    });
    add->setToolTip("Add a classification for this establishment");
    on(always_show_, &QCheckBox::clicked, [this](bool ticked) { store_data_default(db(), "show_local_cat", ticked); });
    return padded(row({{column({label("Check all licensed services that are provided by the facility.", Role::muted),
                                service_boxes(*classification_, 4), stretch}),
                        1},
                       column({add, always_show_, stretch})}));
}

QWidget* StatusTabs::food_manager_tab()
{
    return padded(row({{form({{"Certified Food Manager:", record_.line("certi_person")},
                              {"Certification Number:", record_.line("certi_numb")},
                              {"Certification Expire:", record_.date("cfm_date")}}),
                        1},
                       stretch}));
}

} // namespace korvane
