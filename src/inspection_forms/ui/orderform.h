#pragma once

#include "inspection_forms/core/open_report.h"
#include "widgets/screen.h"

class QListWidget;
class QStackedWidget;
class QTabBar;

namespace korvane {

class BrowseEditPage;
class DetailsPage;
class SelectionPage;
class ReportPage;
class StandardOrdersPage;

/// The inspection screen of every kind: one report, from its start until it is saved or given up.
class OrderForm : public Screen {
public:
    /// What loading a saved report or a quick start has to say or ask is said before the screen is shown.
    OrderForm(Installation& site, const InspectionStart& start);

    void request_close() override;

private:
    QWidget* toolbar();
    void add_pages();
    void add_page(ReportPage* page, const QString& caption);
    void connect_page_turning();
    QLayout* side_panel();
    QWidget* orders_list();

    void start_quickly(const QString& estab, int sub_num);
    /// Brings the page that has this establishment to the front, on it; or tells the user that neither has.
    SelectionPage* page_showing(const QString& estab);

    /// False if nothing was put on the report.
    bool select_record(SelectionPage& page);
    void select(const Facility& facility);
    void edit_record(SelectionPage& page);

    void print_report();
    /// Whether the form was completed and the report printed.
    bool open_cfp_form();
    void inspection_report();
    void search(const QString& word);

    ReportPage* page_at(int index) const;
    /// Like bring_to_front(), and the focus follows.
    void turn_to(ReportPage* page);
    void bring_to_front(ReportPage* page);
    /// Shows the report as it is now, in the title, the list of orders and the pages.
    void refresh();
    void refresh_orders_list();

    OpenReport open_;
    QString quick_start_licenz_; ///< The licensed page returns to it when the other page selects.
    QTabBar* tabs_;
    QStackedWidget* pages_;
    SelectionPage* licensed_ = nullptr;
    SelectionPage* non_licensed_ = nullptr;
    DetailsPage* details_ = nullptr;
    StandardOrdersPage* standard_orders_ = nullptr;
    BrowseEditPage* browse_edit_ = nullptr;
    QListWidget* orders_list_ = nullptr;
};

} // namespace korvane
