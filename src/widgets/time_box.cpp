#include "widgets/time_box.h"

#include <QLineEdit>
#include <QMouseEvent>

namespace korvane {

TimeBox::TimeBox(QTime time, const QString& format, QWidget* parent) : QTimeEdit(time, parent)
{
    setDisplayFormat(format);
    lineEdit()->installEventFilter(this);
}

bool TimeBox::eventFilter(QObject* watched, QEvent* event)
{
    // A digit typed beside the two of an hour or a minute would make three, which the box refuses; so the click,
    // also the one that brings the focus, takes the whole part. A drag keeps what it selected.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !lineEdit()->hasSelectedText())
        setSelectedSection(currentSection());
    return QTimeEdit::eventFilter(watched, event);
}

} // namespace korvane
