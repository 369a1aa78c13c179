#pragma once

#include "app_shell/ui/navigator.h"
#include "records/activity.h"
#include "widgets/screen.h"

class QLineEdit;

namespace korvane {

class ActivityView;

/// The tabs "Due Inspections" and "Recent Activity".
class ListsPage : public Page {
public:
    ListsPage(Installation& site, Navigator& navigator);

    DueWindow due_window() const { return window_; }
    /// There must be a current row.
    const DueActivity& due_row() const;
    /// Puts the list in sight on its first row.
    void rewind();

private:
    QWidget* due_tab();
    QWidget* recent_tab();
    QLayout* window_options();
    QToolButton* print_button(Place place);
    void choose_window(DueWindow window);

    Navigator& navigator_;
    /// What the widest window chosen so far shows. A narrower window is taken from it without asking the database.
    std::vector<DueActivity> widest_due_;
    DueWindow widest_window_ = DueWindow::now;
    std::vector<DueActivity> due_;
    std::vector<Activity> latest_;
    DueWindow window_ = DueWindow::now;

    ActivityView* due_list_;
    ActivityView* recent_list_;
    QLineEdit* total_;
};

} // namespace korvane
