#pragma once

#include "estab_directory/establishments/core/data_defaults.h"
#include "estab_directory/row_editing/ui/row_form.h"

class QLabel;

namespace korvane {

/// The data-entry defaults. Both directories have such a page, over the same record.
class DefaultsPage : public Page {
    Q_OBJECT

public:
    DefaultsPage(Installation& site, Directory directory);

    /// Names the establishment that "Fill Current Record" would change.
    void show_current_record(const Establishment& establishment);

signals:
    void fill_current_requested();
    void fill_all_requested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* category_settings(Directory directory);
    QWidget* address_settings();
    QWidget* establishment_settings();

    RowForm<DataDefaults>* defaults_;
    QLabel* current_record_;
};

} // namespace korvane
