#pragma once

#include <QCoreApplication>
#include <QEvent>

namespace korvane {

/// Drops the user's input while it lives. Merely excluded, the input would be kept and delivered afterwards.
class InputDropped : public QObject {
public:
    InputDropped() { QCoreApplication::instance()->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        const bool close_box = event->type() == QEvent::Close && event->spontaneous();
        return event->isInputEvent() || event->type() == QEvent::Shortcut || close_box;
    }
};

} // namespace korvane
