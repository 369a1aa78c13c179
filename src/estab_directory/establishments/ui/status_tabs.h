#pragma once

#include "estab_directory/establishments/core/child_rows.h"
#include "estab_directory/row_editing/ui/row_form.h"

namespace korvane {

class RowsView;

/// The licence categories, the classification and the food manager of the establishment that `record` shows.
class StatusTabs : public Page {
public:
    StatusTabs(Installation& site, Directory directory, RowForm<Establishment>& record);

    /// For when `record` shows another establishment, or its categories have changed.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* categories_tab(Directory directory);
    QWidget* classification_tab();
    QWidget* food_manager_tab();

    RowForm<Establishment>& record_;
    RowsView* categories_;
    RowForm<Classification>* classification_;
    QCheckBox* always_show_;
};

} // namespace korvane
