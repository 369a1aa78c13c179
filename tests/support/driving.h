#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <functional>

// Drives real widgets as a user would: by what they are called, and only while they can be seen and used.

namespace korvane {
class RowsView;
}

namespace korvane::test {

/// Shows a screen in the room that it has below the menu bar at 1024x768. Fails if it does not fit, if one of its
/// controls has no name for a screen reader, or if a box cuts off some of the digits that it can hold.
void show(QWidget& screen);

/// Whether `box` would show `text` from the first character to the last. It keeps what it shows.
bool shows_whole(QLineEdit& box, const QString& text);

/// Clicks the character at `index` of the text that `box` shows, or double-clicks it.
void click_character(QLineEdit& box, int index, bool twice = false);

/// Counts the times that a window is moved up or down among the windows, from now on.
struct Restacks : QObject {
    explicit Restacks(QWidget& window) { window.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::ZOrderChange;
        return false;
    }
    int count = 0;
};

/// The visible widget with this caption, label, tooltip or objectName. "&" and a final colon or blank do not count.
/// Throws, which fails the test, if there is none.
QWidget& find_widget(const QWidget& root, const QString& name, const QMetaObject& type);

template <class Widget = QWidget>
Widget& find(const QWidget& root, const QString& name = {})
{
    return static_cast<Widget&>(find_widget(root, name, Widget::staticMetaObject));
}

/// Presses a button, check box or option, which must be enabled.
void click(const QWidget& root, const QString& caption);
bool is_enabled(const QWidget& root, const QString& caption);
/// Replaces the text of a box by typing, and stays in the box.
void type(const QWidget& root, const QString& name, const QString& text);
/// Picks an entry of a drop-down list.
void choose(const QWidget& root, const QString& name, const QString& entry);
void open_tab(const QWidget& root, const QString& caption);
void click_heading(RowsView& view, const QString& heading, Qt::KeyboardModifiers modifiers = {});
/// A right click at `place`, as X11 gives it: the press, the request for a shortcut menu, the release.
void right_click(QWidget& widget, QPoint place);
/// The texts of one column, from top to bottom.
QStringList column_texts(const RowsView& view, const QString& heading);
/// Whether a visible label holds `text`.
bool shows(const QWidget& root, const QString& text);

/// Runs `open`, which is to show the modal dialog `name`, and `drive` while that is open. A dialog that `drive` leaves
/// open is closed as by Esc. Calls can be nested, for a dialog that opens another.
void in_dialog(const QString& name, const std::function<void()>& open, const std::function<void(QWidget&)>& drive);
/// The text of the document that `open` previews.
QString previewed_text(const std::function<void()>& open);

} // namespace korvane::test
