/*
 * Keeps a push button from acting on text that the box could not read. When a mouse click moves
 * the focus to such a button, focusOutEvent() restores the value and installs the box as the
 * button's event filter; eventFilter() then swallows the press, and refuse_text() takes the focus
 * back. Enter and Alt with a letter reach refuse_text() directly.
 */
#include "widgets/reading_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolTip>

namespace korvane {

bool ReadingBox::event(QEvent* event)
{
    // Qt sends ShortcutOverride before it looks up a shortcut; accepting it keeps a button's
    // Alt+letter mnemonic from firing.
    if (event->type() == QEvent::ShortcutOverride && !shows_its_value()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::AltModifier && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z) {
            refuse_text();
            event->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

bool ReadingBox::eventFilter(QObject* button, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    // The filter serves for one press, so that the next click can work the button.
    button->removeEventFilter(this);
    refuse_text();
    return true;
}

void ReadingBox::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !shows_its_value())
        refuse_text();
    else
        QLineEdit::keyPressEvent(event);
}

void ReadingBox::focusOutEvent(QFocusEvent* event)
{
    // A click moves the focus before it reaches its button.
    const bool refused = !shows_its_value();
    if (event->reason() == Qt::MouseFocusReason && refused && qobject_cast<QPushButton*>(QApplication::focusWidget()))
        QApplication::focusWidget()->installEventFilter(this);
    if (event->reason() != Qt::PopupFocusReason) { // the shortcut menu works on the text and selection as they are
        const QString typed = text();
        show_value();
        if (refused)
            tell_of_refusal(typed);
    }
    QLineEdit::focusOutEvent(event);
}

void ReadingBox::refuse_text()
{
    // After a click on a button, focusOutEvent() has already put the value back, so refused_ keeps
    // the text stored then.
    if (!shows_its_value())
        refused_ = text();
    show_value();
    setFocus();
    selectAll();
    tell_of_refusal(refused_);
}

void ReadingBox::tell_of_refusal(const QString& text)
{
    refused_ = text;
    const QString kept = value_text().isEmpty() ? "stays empty" : "keeps " + value_text();
    const QString what =
        text.trimmed().isEmpty() ? "This box cannot be empty" : u'"' + text.trimmed() + "\" cannot be read";
    QToolTip::showText(mapToGlobal(QPoint(0, height())), what + ": the box " + kept + '.', this);
}

} // namespace korvane
