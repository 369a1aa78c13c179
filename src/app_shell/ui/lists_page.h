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
    Q_OBJECT

public:
    /// Takes the rows from `kept`, brought up to date.
    ListsPage(Installation& site, Navigator& navigator, KeptLists& kept);

    DueWindow due_window() const { return window_; }
    /// There must be a current row.
    const DueActivity& due_row() const;
    /// The rows in sight, which the prints take.
    const std::vector<DueActivity>& due_rows() const { return due_; }
    const std::vector<Activity>& recent_rows() const { return latest_; }
    /// Puts the list in sight on its first row.
    void rewind();

signals:
    /// The lists were brought up to another day than they showed, past midnight.
    void day_changed(QDate today);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* due_tab();
    QWidget* recent_tab();
    QLayout* window_options();
    QToolButton* print_button(Place place);
    /// Brings both lists up to what reading them anew would give, as a return to the main screen does, and shows the
    /// due list in `window`. A narrower window than the widest that the kept rows hold is taken from those.
    void choose_window(DueWindow window);
    /// Starts reading the widest window over a connection of its own, so that it is at hand when it is chosen.
    void read_widest_window_ahead();
    void read_due(DueWindow window);

    Navigator& navigator_;
    KeptLists& kept_;
    QFuture<std::optional<std::vector<DueActivity>>> widest_ahead_;
    std::optional<ListsMoment> ahead_moment_;
    std::vector<DueActivity> due_;
    std::vector<Activity> latest_;
    bool recent_shown_ = false;
    QDate day_; ///< Whose lists are shown.
    DueWindow window_ = DueWindow::now;

    ActivityView* due_list_;
    ActivityView* recent_list_;
    QLineEdit* total_;
};

} // namespace korvane
