/*
 * Finds widgets by what a user or a screen reader would call them and sends them clicks, keys and
 * menu requests. Most helpers go through find_widget(), which passes over hidden widgets and
 * throws if nothing fits, so that a wrong name ends the test at once. show() and in_dialog() also
 * check what they open for size and accessible names. in_dialog() works from a timer, because the
 * call that opens a modal dialog does not return before the dialog is closed.
 */
#include "support/driving.h"

#include "printing/my_preview.h"
#include "support/printers.h"
#include "widgets/rows_view.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTimer>
#include <gtest/gtest.h>

namespace korvane::test {
namespace {

// Makes captions comparable: "Your &Agency  Name: " becomes "Your Agency Name". Blanks go first,
// so that a colon followed by one is still found at the end, and just one colon is taken off.
QString bare(QString caption)
{
    caption = caption.remove(u'&').simplified();
    if (caption.endsWith(u':'))
        caption.chop(1);
    return caption;
}

// GoogleTest reports the exception as a failure of the test. As this never returns, callers need
// no result for the case that nothing was found.
[[noreturn]] void missing(const QString& what)
{
    throw std::runtime_error("Not on the screen: " + what.toStdString());
}

int column_headed(const RowsView& view, const QString& heading)
{
    const auto& columns = view.rows().columns();
    const auto found = std::ranges::find(columns, heading, &Column::heading);
    if (found == columns.end())
        missing(heading);
    return int(found - columns.begin());
}

void expect_named_controls(const QWidget& window)
{
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // Left out are controls in another window, those that hand their focus to another widget,
        // and Qt's own inner parts, whose names begin with "qt_".
        const bool is_part =
            control->window() != window.window() || control->focusProxy() || control->objectName().startsWith("qt_");
        if (!(control->focusPolicy() & Qt::TabFocus) || is_part || qobject_cast<QTabBar*>(control))
            continue;
        const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
            << "A screen reader has no name for the " << control->metaObject()->className() << ' '
            << control->objectName() << " of " << window.objectName();
    }
}

/// A box for a code, a number or a date shows as many digits as it can hold; a box for a longer text shows at least
/// as many as the longest of those, and scrolls beyond.
void expect_whole_boxes(const QWidget& window)
{
    constexpr int longest_code = 16;
    for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
        // A box for 10 characters is tried with 10 zeros, one for 40 with 16. Boxes that keep Qt's
        // default limit are skipped below, since their length says nothing about what they are
        // for, and so are those that hide their text.
        const int length = std::min(box->maxLength(), longest_code);
        if (box->isVisibleTo(&window) && box->maxLength() < QLineEdit().maxLength() &&
            box->echoMode() == QLineEdit::Normal) {
            EXPECT_TRUE(shows_whole(*box, QString(length, u'0')))
                << "The box " << box->objectName() << " of " << window.objectName() << " cuts off some of its "
                << length << " characters";
        }
    }
}

} // namespace

void show(QWidget& screen)
{
    const QSize room(1024, 680);
    screen.resize(room);
    screen.show();
    screen.activateWindow();
    // Lets the pending layout and show events run, so that the checks below measure the boxes at
    // their final widths.
    QCoreApplication::processEvents();
    // The size is judged by the hint, because a window with a larger minimum does not shrink to
    // the room it is given.
    const QSize least = screen.minimumSizeHint();
    EXPECT_LE(least.width(), room.width()) << screen.objectName();
    EXPECT_LE(least.height(), room.height()) << screen.objectName();
    expect_named_controls(screen);
    expect_whole_boxes(screen);
}

bool shows_whole(QLineEdit& box, const QString& text)
{
    // Without this, handlers of the box's signals would take the trial text for the user's input.
    const QSignalBlocker quiet(&box);
    const QString kept = box.text();
    const int kept_position = box.cursorPosition();
    box.setText(text);
    const auto cursor_at = [&box](int position) {
        box.setCursorPosition(position);
        box.grab(); // the box scrolls to its cursor as it paints
        return box.inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    };
    // The line scrolls when the cursor goes past what it shows.
    const int start = cursor_at(0);
    // The cursor cannot be drawn beyond the visible part. A text of 160 pixels in a box that shows
    // 100 moves it by about 100, less than the 159 asked for, so the result is false. One pixel is
    // allowed for rounding.
    const bool whole = cursor_at(int(text.size())) - start >= box.fontMetrics().horizontalAdvance(text) - 1;
    box.setText(kept);
    // This comes after setText(), which moves the cursor to the end.
    box.setCursorPosition(kept_position);
    return whole;
}

QWidget& find_widget(const QWidget& root, const QString& name, const QMetaObject& type)
{
    const QString wanted = bare(name);
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        // Visibility is taken relative to the root, so a root that is not shown itself can still
        // be searched.
        if (!widget->isVisibleTo(&root) || !type.cast(widget))
            continue;
        const auto* button = qobject_cast<QAbstractButton*>(widget);
        // An empty name accepts the first visible widget of the type. An objectName must match
        // exactly, the other texts only after bare(); the first match wins, even if more would
        // fit.
        if (name.isEmpty() || widget->objectName() == name || bare(widget->accessibleName()) == wanted ||
            bare(widget->toolTip()) == wanted || (button && bare(button->text()) == wanted))
            return *widget;
    }
    missing(name.isEmpty() ? type.className() : name);
}

void click(const QWidget& root, const QString& caption)
{
    auto& button = find<QAbstractButton>(root, caption);
    // The expectation does not stop the test, but click() on a disabled button has no effect.
    EXPECT_TRUE(button.isEnabled()) << caption;
    button.click();
}

bool is_enabled(const QWidget& root, const QString& caption)
{
    return find(root, caption).isEnabled();
}

void click_character(QLineEdit& box, int index, bool twice)
{
    const int kept_position = box.cursorPosition();
    const auto cursor_at = [&box](int position) {
        box.setCursorPosition(position);
        return box.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    };
    // Aims halfway between the cursor's places before and after the character: at 20 and 28, the
    // click falls on 24.
    const QPoint at((cursor_at(index) + cursor_at(index + 1)) / 2, box.height() / 2);
    box.setCursorPosition(kept_position);
    QTest::mouseClick(&box, Qt::LeftButton, {}, at);
    if (twice)
        QTest::mouseDClick(&box, Qt::LeftButton, {}, at);
}

void type(const QWidget& root, const QString& name, const QString& text)
{
    QWidget& box = find(root, name);
    EXPECT_TRUE(box.isEnabled()) << name;
    box.setFocus();
    // Selecting all and deleting by key passes through the box's own key handling, as a user's
    // input does, which setText() would bypass.
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Delete);
    // The character travels as the event's text, so it needs no key code of its own; only a line
    // break is sent as the Return key.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, &box, character == u'\n' ? Qt::Key_Return : Qt::Key_unknown, character, {});
}

void choose(const QWidget& root, const QString& name, const QString& entry)
{
    auto& box = find<QComboBox>(root, name);
    const int index = box.findText(entry);
    if (index < 0 || !box.isEnabled())
        missing(entry);
    box.setCurrentIndex(index);
    // setCurrentIndex() does not emit these two signals, which Qt keeps for a choice made by the
    // user, so they are emitted by hand once the new index is set.
    emit box.activated(index);
    emit box.textActivated(entry);
}

void open_tab(const QWidget& root, const QString& caption)
{
    for (QTabBar* bar : root.findChildren<QTabBar*>()) {
        // A tab that is disabled or on a hidden bar counts as missing.
        for (int index = 0; index < bar->count() && bar->isVisibleTo(&root); ++index) {
            if (bare(bar->tabText(index)) == bare(caption) && bar->isTabEnabled(index))
                return bar->setCurrentIndex(index);
        }
    }
    missing(caption);
}

void click_heading(RowsView& view, const QString& heading, Qt::KeyboardModifiers modifiers)
{
    QHeaderView* header = view.horizontalHeader();
    const int column = column_headed(view, heading);
    // The position already allows for horizontal scrolling and is relative to the viewport, which
    // is why the click goes there and not to the header.
    const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, modifiers, middle);
}

void right_click(QWidget& widget, QPoint place)
{
    QTest::mousePress(&widget, Qt::RightButton, {}, place);
    // QTest sends only the mouse events, so the menu request is built here, with the place in both
    // local and global coordinates.
    QContextMenuEvent request(QContextMenuEvent::Mouse, place, widget.mapToGlobal(place));
    QApplication::sendEvent(&widget, &request);
    QTest::mouseRelease(&widget, Qt::RightButton, {}, place);
}

QStringList column_texts(const RowsView& view, const QString& heading)
{
    QStringList texts;
    // The heading is looked up for each row, so a view without rows gives an empty list even if it
    // has no such column.
    for (int row = 0; row < view.row_count(); ++row)
        texts << view.model()->index(row, column_headed(view, heading)).data().toString();
    return texts;
}

bool shows(const QWidget& root, const QString& text)
{
    return std::ranges::any_of(root.findChildren<QLabel*>(), [&](const QLabel* label) {
        return label->isVisibleTo(&root) && label->text().contains(text);
    });
}

void in_dialog(const QString& name, const std::function<void()>& open, const std::function<void(QWidget&)>& drive)
{
    bool driven = false;
    QTimer watch;
    // Runs inside the event loop of the dialog that open() shows. Until the active modal dialog
    // has the wanted name it just waits for the next tick, which lets an outer dialog be driven
    // while an inner one is awaited.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // A QPointer, since drive() may close and delete the dialog; it is then null and the check
        // below passes over it.
        const QPointer dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != name)
            return;
        // Stopped before drive(), which may open dialogs with event loops of their own, where
        // another tick would start it a second time.
        watch.stop();
        driven = true;
        EXPECT_TRUE(QRect(0, 0, 1024, 730).contains(QRect({}, dialog->minimumSizeHint()))) << name << " is too large";
        expect_named_controls(*dialog);
        // An exception must not travel through Qt's event loop, so it is turned into a failure
        // here.
        EXPECT_NO_THROW(drive(*dialog));
        if (dialog && dialog->isVisible())
            dialog->reject();
    });
    // The timer has to run before open(), which blocks for as long as the dialog is shown.
    watch.start(1);
    open();
    EXPECT_TRUE(driven) << "The dialog " << name << " did not open.";
}

QString previewed_text(const std::function<void()>& open)
{
    QString text;
    // The text is copied while the dialog still exists. The cast relies on the name alone; if no
    // such dialog opens, in_dialog() reports it and the text stays empty.
    in_dialog("MyPreview", open, [&](QWidget& dialog) { text = static_cast<MyPreview&>(dialog).document().text(); });
    return text;
}

} // namespace korvane::test
