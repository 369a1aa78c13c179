#pragma once

#include "app_shell/ui/navigator.h"
#include "records/activity.h"
#include "widgets/screen.h"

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
    QWidget* section_rail(Navigator& navigator);
    QWidget* section_panel(Navigator& navigator);
    QWidget* month_calendar();
    QLayout* masthead();
    void choose_section(int index);

    QButtonGroup* section_buttons_;
    QLabel* heading_;
    QStackedWidget* left_;
    QStackedWidget* right_;
    ListsPage* lists_;
    DailyPage* daily_;
};

} // namespace korvane
