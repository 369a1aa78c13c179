#pragma once

#include "app_shell/core/kept_lists.h"
#include "app_shell/ui/navigator.h"
#include "records/activity.h"
#include "widgets/screen.h"

#include <QMainWindow>

class QKeyEvent;
class QSessionManager;
class QStackedWidget;

namespace korvane {

class MainScreen;

/// The window of the main program. It shows the main screen or one other screen, and what it shows alone decides
/// whether the menu bar and the close box can be used.
class MainWindow : public QMainWindow, public Acting, public Navigator {
    Q_OBJECT

public:
    MainWindow(Installation& site, Destinations destinations);

    /// An open screen that leaves the menu bar on is closed first; if it declines, nothing happens.
    void go(Place place) override;

    /// Closes the main screen for `screen`. When that or the last of its successors finishes, it opens anew.
    void open(std::unique_ptr<Screen> screen);
    /// Like open(), but the main screen is only hidden and comes back as it was. The menu bar is off meanwhile.
    void open_over(std::unique_ptr<Screen> screen);
    /// Opens the main screen anew. Its lists are read again if anything has changed since they were last read.
    void show_main_screen();
    /// Goes to a screen whose finishing ends the program, without packing. `last_words` runs in between.
    void leave_through(Place place, Action last_words = {});
    /// The one way out, which may lead to the backup screen instead.
    void exit_app();
    /// Maximises the window and brings it to the front.
    void zoom();

    /// The window chosen for the due list. A route asks for it before it calls open().
    DueWindow due_window() const;
    /// The due list's current row, which is there whenever Place::quick_start is gone to.
    DueActivity due_row() const;
    /// The rows that the main screen's lists show, for their prints.
    std::vector<DueActivity> due_rows() const;
    std::vector<Activity> recent_rows() const;
    /// The rows that every main screen starts from.
    const KeptLists& kept_lists() const { return kept_lists_; }

signals:
    /// The program is to end now.
    void ended();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hand_over_to(Screen* next);
    void screen_finished();
    /// Shows `screen`, or without one the main screen, and lets go of the pages that are no longer either.
    void change_to(Screen* screen, MainScreen* main_screen);
    bool menu_bar_usable() const;
    /// Whether `key` is Alt and a letter or another key that types, which nothing took.
    static bool is_typed_with_alt(const QKeyEvent& key);
    void discard(QWidget* page);
    void answer_log_off(QSessionManager& manager);

    Destinations destinations_;
    QStackedWidget* pages_;
    QWidget* blank_;
    MainScreen* main_screen_ = nullptr;
    KeptLists kept_lists_;
    Screen* screen_ = nullptr;
    bool ends_with_screen_ = false;
    Action last_words_;
    bool ended_ = false;
    bool page_changed_since_click_ = false;
};

} // namespace korvane
