/*
 * Builds a menu of edit commands for boxes that take typing and opens it on right-clicks
 * throughout the application. A filter on the application sees a context menu event before its
 * widget does, asks edtshort() for a menu and pops it up; if there is none, the event goes on to
 * the widget. menu_for() serves line edits and plain text edits alike, through members that both
 * classes have.
 */
#include "widgets/edtshort.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

namespace korvane {
namespace {

template <class Box>
QMenu* menu_for(Box* box, bool has_selection, const std::function<void()>& clear)
{
    auto* menu = new QMenu(box);
    menu->setObjectName("edtshort");
    const auto add = [&](const QString& caption, const QString& tip, bool enabled, auto command) {
        QAction* action = menu->addAction(caption, box, command);
        action->setStatusTip(tip);
        action->setEnabled(enabled);
    };
    const bool writable = !box->isReadOnly();

    // What follows the tab is shown as a shortcut but binds no key.
    add("Se&lect All\tCtrl+A", "Selects all text or items in the current window", true, &Box::selectAll);
    menu->addSeparator();
    add("Cu&t\tCtrl+X", "Removes the selection and places it onto the Clipboard", has_selection && writable, &Box::cut);
    add("&Copy\tCtrl+C", "Copies the selection onto the Clipboard", has_selection, &Box::copy);
    add("&Paste\tCtrl+V", "Pastes the contents of the Clipboard",
        writable && !QApplication::clipboard()->text().isEmpty(), &Box::paste);
    menu->addSeparator();
    add("Cle&ar", "Removes the selection and does not place it onto the Clipboard", has_selection && writable, clear);
    return menu;
}

class RightClicks : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ContextMenu || !watched->isWidgetType())
            return false;

        auto* box = static_cast<QWidget*>(watched);
        // A plain text edit gets its mouse events at its viewport, so the memo around that has to
        // stand in for it.
        if (auto* memo = qobject_cast<QPlainTextEdit*>(box->parentWidget()); memo && box == memo->viewport())
            box = memo;
        QMenu* menu = box->isEnabled() && box->contextMenuPolicy() == Qt::DefaultContextMenu ? edtshort(box) : nullptr;
        if (!menu)
            return false;

        // popup() returns at once, so the menu has to delete itself when it closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        event->accept();
        return true;
    }
};

} // namespace

QMenu* edtshort(QWidget* box)
{
    // These keep their text in an inner line edit. A combo box that cannot be typed in has none,
    // and the null then falls through both casts to no menu.
    if (qobject_cast<QAbstractSpinBox*>(box) || qobject_cast<QComboBox*>(box))
        box = box->findChild<QLineEdit*>();
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return menu_for(line, line->hasSelectedText(), [line] { line->del(); });
    if (auto* memo = qobject_cast<QPlainTextEdit*>(box))
        return menu_for(memo, memo->textCursor().hasSelection(), [memo] { memo->textCursor().removeSelectedText(); });
    return nullptr;
}

void install_edtshort(QApplication& application)
{
    application.installEventFilter(new RightClicks(&application));
}

} // namespace korvane
