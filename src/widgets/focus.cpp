/*
 * Follows the focus chain, a ring that leads back to the page, until it meets a usable Tab stop
 * inside the page.
 */
#include "widgets/focus.h"

#include <QWidget>

namespace korvane {

QWidget* first_control(QWidget* page)
{
    for (QWidget* widget = page->nextInFocusChain(); widget != page; widget = widget->nextInFocusChain()) {
        if (page->isAncestorOf(widget) && widget->focusPolicy() & Qt::TabFocus && widget->isEnabled() &&
            widget->isVisibleTo(page))
            return widget;
    }
    return page;
}

} // namespace korvane
