#pragma once

#include "app_shell/core/kept_lists.h"
#include "app_shell/ui/navigator.h"
#include "records/activity.h"
#include "widgets/screen.h"

#include <QFuture>

class QLineEdit;

namespace korvane {

class ActivityView;

/// The tabs "Due Inspections" and "Recent Activity".
class ListsPage : public Page {
public:
    /// Takes the rows from `kept`, brought up to date.
    ListsPage(Installation& site, Navigator& navigator, KeptLists& kept);

    DueWindow due_window() const { return window_; }
    /// There must be a current row.
    const DueActivity& due_row() const;
    /// Puts the list in sight on its first row.
    void rewind();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* due_tab();
    QWidget* recent_tab();
    QLayout* window_options();
    QToolButton* print_button(Place place);
    void choose_window(DueWindow window);
    /// Starts reading the widest window over a connection of its own, so that it is at hand when it is chosen.
    void read_widest_window_ahead();
    void read_due(DueWindow window);

    Navigator& navigator_;
    KeptLists& kept_;
    /// What the widest window chosen so far shows. A narrower window is taken from it without asking the database.
    std::vector<DueActivity> widest_due_;
    DueWindow widest_window_ = DueWindow::now;
    QFuture<std::optional<std::vector<DueActivity>>> widest_ahead_;
    std::optional<ListsMoment> ahead_moment_;
    std::vector<DueActivity> due_;
    std::vector<Activity> latest_;
    DueWindow window_ = DueWindow::now;

    ActivityView* due_list_;
    ActivityView* recent_list_;
    QLineEdit* total_;
};

} // namespace korvane
