#pragma once

#include "estab_directory/agencies/core/agency.h"
#include "estab_directory/row_editing/ui/row_form.h"

class QStackedWidget;

namespace korvane {

class RowsView;

/// The Agency Contact Directory: one agency at a time, or all in a grid. Every change is stored at once.
class AgencyScreen : public Screen {
public:
    explicit AgencyScreen(Installation& site);

    bool keeps_menu_bar() const override { return true; }

private:
    enum PageIndex { record_page, grid_page };

    QWidget* make_record_page();
    QWidget* make_grid_page();
    QWidget* agency_info();
    QWidget* consultant_info();
    QPushButton* closing_button();

    void show_current();
    void add();
    void print_agency();

    QStackedWidget* pages_;
    RowsView* grid_;
    RowForm<Agency>* record_;
    QLineEdit* county_;
    QLineEdit* number_ = nullptr;
    QToolButton* delete_ = nullptr;
};

} // namespace korvane
