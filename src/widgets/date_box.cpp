/*
 * Keeps a date in step with what is typed into a line box or picked from a calendar. Edits are
 * parsed at once and go through take(), which signals a change. set_date() signals no date_edited:
 * it rewrites the text and makes its date the settled one, to fall back on while the text is no
 * date.
 */
#include "widgets/date_box.h"

#include "records/text.h"
#include "widgets/layouts.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpressionValidator>
#include <QWidgetAction>

namespace korvane {

DateBox::DateBox(QDate date, QWidget* parent) : ReadingBox(parent)
{
    setPlaceholderText("mm/dd/yyyy");
    setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9/.-]{0,10}"), this));
    setMaxLength(10);
    set_date(date);

    QAction* pick = addAction(icon("calendar", colors::muted), TrailingPosition);
    fit_to_text(this, QString(maxLength(), u'0'), true); // room for a date however it is typed
    pick->setToolTip("Pick a date (F4)");
    connect(pick, &QAction::triggered, this, &DateBox::open_calendar);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        const QDate typed = parse(text);
        // Text that is no date yet, such as 3/1 on the way to 3/15/24, gives the settled date;
        // emptied text gives a null date unless the box is required.
        take(typed.isValid() || (text.isEmpty() && !required_) ? typed : settled_);
    });
    connect(this, &QLineEdit::returnPressed, this, [this] { set_date(date_); });
}

void DateBox::set_date(QDate date)
{
    date_ = settled_ = date;
    setText(date_text(date));
}

QDate DateBox::parse(const QString& text)
{
    // The branch reset (?|...) numbers month and day 1 and 2 in both forms, so 3/5/24 and 030524
    // read alike.
    static const QRegularExpression pattern(R"(^(?|(\d\d?)[/.-](\d\d?)[/.-]|(\d\d)(\d\d))(\d\d|[12]\d\d\d)$)");
    const auto match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return {};

    int year = match.captured(3).toInt();
    // 69 becomes 2069 and 70 becomes 1970.
    if (year < 100)
        year += year < 70 ? 2000 : 1900;
    // A day that does not exist, such as 2/30, yields an invalid QDate.
    return {year, match.captured(1).toInt(), match.captured(2).toInt()};
}

QString DateBox::value_text() const
{
    return date_text(date_);
}

void DateBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F4 || (event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier))
        open_calendar();
    else
        ReadingBox::keyPressEvent(event);
}

void DateBox::take(QDate date)
{
    if (std::exchange(date_, date) != date)
        emit date_edited(date);
}

void DateBox::open_calendar()
{
    if (isReadOnly())
        return;

    auto* calendar = new QCalendarWidget;
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setMinimumSize(280, 230);
    if (date_.isValid())
        calendar->setSelectedDate(date_);

    auto* popup = new QMenu(this);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    auto* holder = new QWidgetAction(popup);
    holder->setDefaultWidget(calendar);
    popup->addAction(holder);

    const auto pick = [this, popup](QDate date) {
        popup->close();
        // Must come before set_date(), which stores the date itself and would leave take() no
        // change to signal.
        take(date);
        set_date(date);
        // setText() does not emit this, and BoundForm commits the field on it.
        emit editingFinished();
    };
    connect(calendar, &QCalendarWidget::clicked, this, pick);
    connect(calendar, &QCalendarWidget::activated, this, pick);
    popup->popup(mapToGlobal(rect().bottomLeft()));
    calendar->setFocus();
}

DateBox* required_date_box(const QString& name, QDate date)
{
    auto* box = new DateBox(date);
    box->setAccessibleName(name);
    box->set_required(true);
    return box;
}

} // namespace korvane
