#pragma once

#include "app_shell/core/kept_lists.h"
#include "app_shell/ui/navigator.h"
#include "records/activity.h"
#include "widgets/screen.h"

#include <array>

class QButtonGroup;
class QLabel;
class QStackedWidget;

namespace korvane {

class DailyPage;
class ListsPage;

/// The hub of the main program: four sections on the left, the lists or one day on the right.
class MainScreen : public Page {
public:
    /// The lists take their rows from `kept` while nothing that they show has changed.
    MainScreen(Installation& site, Navigator& navigator, KeptLists& kept);

    DueWindow due_window() const;
    const DueActivity& due_row() const;
    const std::vector<DueActivity>& due_rows() const;
    const std::vector<Activity>& recent_rows() const;
    void rewind_lists();
    /// Stores a calendar note that is being typed.
    void store_note();
    /// Like store_note(), before the screen is left. False if the note could not be stored and the user keeps it.
    bool settle_note();

private:
    QWidget* section_rail();
    QWidget* section_panel();
    QWidget* section_page(int index);
    QWidget* month_calendar();
    QLayout* masthead();
    void choose_section(int index);

    Navigator& navigator_;
    QButtonGroup* section_buttons_;
    QToolButton* exit_;
    QLabel* heading_;
    QStackedWidget* left_;
    QStackedWidget* right_;
    ListsPage* lists_;
    // A section is built when it is first chosen, so that a return to this screen costs only what it shows.
    std::array<QWidget*, 4> section_pages_{};
    DailyPage* daily_ = nullptr;
};

} // namespace korvane
