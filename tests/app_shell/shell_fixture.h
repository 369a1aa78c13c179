#pragma once

#include "app_shell/ui/main_window.h"
#include "support/driving.h"
#include "support/test_installation.h"

#include <QAbstractItemView>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>

namespace korvane::test {

/// Stands in for the screen of any feature.
class StubScreen : public Screen {
public:
    StubScreen(Installation& site, const QString& name, bool keeps_menu = false, bool next_keeps_menu = false)
        : Screen(site, name, name), keeps_menu_(keeps_menu)
    {
        body()->addWidget(close_button());
        body()->addWidget(button("Go On", [this, next_keeps_menu] {
            hand_over(std::make_unique<StubScreen>(this->site(), "next", next_keeps_menu));
        }));
    }

    bool keeps_menu_bar() const override { return keeps_menu_; }
    void request_close() override
    {
        if (!declines)
            finish();
    }

    bool declines = false;

private:
    bool keeps_menu_;
};

class Shell : public testing::Test {
protected:
    /// Lets `place` open a stub, behind the checks that it has in the program.
    void stub(Place place, const QString& name, bool keeps_menu = false)
    {
        places[place].route = [=](MainWindow& w) { w.open(std::make_unique<StubScreen>(w.site(), name, keeps_menu)); };
    }

    MainWindow& start()
    {
        window = std::make_unique<MainWindow>(site, places);
        QObject::connect(window.get(), &MainWindow::ended, [this] { ended = true; });
        show(*window);
        return *window;
    }

    /// The name of the screen in the window.
    QString shown() const
    {
        return static_cast<QStackedWidget*>(window->centralWidget())->currentWidget()->objectName();
    }

    QAction& entry(const QString& caption) const
    {
        for (QAction* action : window->findChildren<QAction*>()) {
            if (action->text() == caption)
                return *action;
        }
        throw std::logic_error("No menu entry " + caption.toStdString());
    }

    /// Clicks a title of the menu bar, or presses Alt and its letter, as a user would. Returns the menu that opened.
    QMenu* open_menu(const QString& title, bool by_key = false) const
    {
        QMenuBar& bar = *window->menuBar();
        const QList pads = bar.actions();
        const auto pad = std::ranges::find_if(pads, [&](QAction* pad) { return pad->text().remove('&') == title; });
        if (pad == pads.end())
            throw std::logic_error("No menu " + title.toStdString());
        window->activateWindow(); // the offscreen platform leaves no window active when a popup closes
        QCoreApplication::processEvents();
        if (by_key) {
            QTest::keySequence(window.get(), QKeySequence::mnemonic((*pad)->text()));
        } else {
            const QPoint title_centre = bar.mapTo(window.get(), bar.actionGeometry(*pad).center());
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, title_centre);
        }
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu && menu->menuAction() == *pad ? menu : nullptr;
    }

    /// Clicks an entry of an open menu.
    static void click_entry(QMenu& menu, const QString& caption)
    {
        for (QAction* action : menu.actions()) {
            if (action->text() == caption)
                return QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
        }
        throw std::logic_error("No menu entry " + caption.toStdString());
    }

    /// Clicks the cell of a list or tree that shows `text`.
    void click_item(const QString& view_name, const QString& text, int column = 0, bool twice = false) const
    {
        auto& view = find<QAbstractItemView>(*window, view_name);
        const auto found = view.model()->match(view.model()->index(0, column), Qt::DisplayRole, text, 1,
                                               Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(found.isEmpty()) << text;
        QCoreApplication::processEvents();
        const QPoint place = view.viewport()->mapTo(window.get(), view.visualRect(found[0]).center());
        if (twice)
            QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, place);
        else
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, place);
    }

    TestInstallation site;
    Destinations places = destinations();
    std::unique_ptr<MainWindow> window;
    bool ended = false;
};

} // namespace korvane::test
