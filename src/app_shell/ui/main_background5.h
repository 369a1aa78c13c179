#pragma once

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
    MainScreen(Installation& site, Navigator& navigator);

    DueWindow due_window() const;
    const DueActivity& due_row() const;
    void rewind_lists();
    /// Stores a calendar note that is being typed. False if it could not be, and the user has been told.
    bool store_note();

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
