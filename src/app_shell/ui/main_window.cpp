#include "app_shell/ui/main_window.h"

#include "app_shell/core/help.h"
#include "app_shell/core/shut_down.h"
#include "app_shell/ui/main_background5.h"
#include "app_shell/ui/mainmenu.h"
#include "records/clean_up.h"
#include "widgets/layouts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QSessionManager>
#include <QStackedWidget>
#include <QStatusBar>
#include <QWindow>

namespace korvane {

MainWindow::MainWindow(Installation& site, Destinations destinations)
    : Acting(site, *this), destinations_(std::move(destinations)), pages_(new QStackedWidget), blank_(new QWidget),
      kept_lists_(site)
{
    setWindowTitle(QString("%1 Version %2").arg(product_name, product_version));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    resize(1024, 768);
    pages_->addWidget(blank_);
    setCentralWidget(pages_);
    mainmenu(*menuBar(), *this);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addPermanentWidget(label("Version 2019 11.0.1 1 February 2019", Role::muted));
    // Not a passing message, which the status tip of every menu entry that the pointer crosses would clear for good.
    statusBar()->addWidget(label(QString("Welcome to ") + product_name));

    connect(this, &MainWindow::ended, this, [this] { ended_ = true; });
    connect(qApp, &QGuiApplication::commitDataRequest, this, &MainWindow::answer_log_off);
    create();
    windowHandle()->installEventFilter(this);
    show_main_screen();
}

void MainWindow::go(Place place)
{
    attempt([&] {
        if (screen_ && menu_bar_usable())
            screen_->close();
        if (screen_ || ended_)
            return;
        if (main_screen_ && !main_screen_->settle_note())
            return;

        const Destination& destination = destinations_.at(place);
        if (!destination.admits || destination.admits(site()))
            destination.route(*this);
    });
}

void MainWindow::open(std::unique_ptr<Screen> screen)
{
    change_to(screen.release(), nullptr);
}

void MainWindow::open_over(std::unique_ptr<Screen> screen)
{
    change_to(screen.release(), main_screen_);
}

void MainWindow::show_main_screen()
{
    // If the lists cannot be read, the menu bar must still lead to the repairs and to the way out.
    MainScreen* fresh = nullptr;
    attempt([&] { fresh = new MainScreen(site(), *this, kept_lists_); });
    change_to(nullptr, fresh);
}

void MainWindow::leave_through(Place place, Action last_words)
{
    go(place);
    ends_with_screen_ = screen_ != nullptr;
    last_words_ = std::move(last_words);
}

void MainWindow::exit_app()
{
    WayOut way = WayOut::ordinary; // a database that cannot be read must not shut the user in
    attempt([&] { way = way_out(site().setup(), site().today()); });
    switch (way) {
    case WayOut::backup_demanded:
        return go(Place::backup);
    case WayOut::backup_reminder:
        return leave_through(Place::backup);
    case WayOut::ordinary:
        clean_up(site());
        emit ended();
    }
}

void MainWindow::zoom()
{
    showMaximized();
    raise();
    activateWindow();
}

DueWindow MainWindow::due_window() const
{
    return main_screen_ ? main_screen_->due_window() : DueWindow::now;
}

DueActivity MainWindow::due_row() const
{
    return main_screen_->due_row();
}

std::vector<DueActivity> MainWindow::due_rows() const
{
    return main_screen_ ? main_screen_->due_rows() : std::vector<DueActivity>();
}

std::vector<Activity> MainWindow::recent_rows() const
{
    return main_screen_ ? main_screen_->recent_rows() : std::vector<Activity>();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (!screen_)
        go(Place::exit);
}

// When the first half of a double-click changes the page, the second must not press what now lies under the pointer.
// Alt and a letter never types.
bool MainWindow::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        page_changed_since_click_ = false;
        return false;
    case QEvent::MouseButtonDblClick:
        return page_changed_since_click_;
    case QEvent::KeyPress:
        return is_typed_with_alt(static_cast<const QKeyEvent&>(*event));
    default:
        return false;
    }
}

// What Alt and a letter stands for, a menu or an access key of the screen, has been tried before a key press gets here:
// a menu bar that is off takes no shortcut, and a box would take the letter as text. Ctrl and Alt together are the
// AltGr of some keyboards, which types.
bool MainWindow::is_typed_with_alt(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    return modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier) && !key.text().isEmpty() &&
           key.text().front().isPrint();
}

void MainWindow::hand_over_to(Screen* next)
{
    change_to(next, main_screen_);
}

void MainWindow::screen_finished()
{
    if (ends_with_screen_) {
        if (last_words_)
            last_words_();
        emit ended();
        return;
    }

    if (!main_screen_)
        return show_main_screen();
    main_screen_->rewind_lists();
    change_to(nullptr, main_screen_);
}

// Every change of what the window shows comes through here, and the menu bar, the status bar and the close box are
// set only once both members say what is shown: set halfway, they would follow the screen that is going.
void MainWindow::change_to(Screen* screen, MainScreen* main_screen)
{
    if (screen && screen != screen_) {
        connect(screen, &Screen::finished, this, &MainWindow::screen_finished);
        connect(screen, &Screen::handed_over, this, &MainWindow::hand_over_to);
    }
    Screen* previous_screen = std::exchange(screen_, screen);
    MainScreen* previous_main_screen = std::exchange(main_screen_, main_screen);

    QWidget* page = screen ? static_cast<QWidget*>(screen) : main_screen ? main_screen : blank_;
    QWidget* chosen = page->focusWidget();
    if (pages_->indexOf(page) < 0)
        pages_->addWidget(page);
    pages_->setCurrentWidget(page);
    page_changed_since_click_ = true;
    (chosen ? chosen : first_control(page))->setFocus();

    menuBar()->setEnabled(menu_bar_usable());
    statusBar()->setVisible(!screen_);
    windowHandle()->setFlag(Qt::WindowCloseButtonHint, !screen_); // QWidget::setWindowFlag() would hide the window

    if (previous_screen != screen_)
        discard(previous_screen);
    if (previous_main_screen != main_screen_)
        discard(previous_main_screen);
}

// A screen over the hidden main screen belongs to it, as a dialog would, and holds the menu bar until it finishes.
bool MainWindow::menu_bar_usable() const
{
    return !screen_ || (!main_screen_ && screen_->keeps_menu_bar());
}

/// A page mostly goes from within one of its own slots, so it is deleted later.
void MainWindow::discard(QWidget* page)
{
    if (!page)
        return;
    page->disconnect(this);
    pages_->removeWidget(page);
    page->deleteLater();
}

void MainWindow::answer_log_off(QSessionManager& manager)
{
    if (!manager.allowsInteraction()) {
        if (main_screen_)
            main_screen_->store_note();
        return;
    }
    if (!QApplication::activeModalWidget())
        close();
    if (!ended_)
        manager.cancel();
}

} // namespace korvane
