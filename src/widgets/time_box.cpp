#include "widgets/time_box.h"

#include "widgets/layouts.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QRegularExpressionValidator>

namespace korvane {
namespace {

bool is_separator(QChar c)
{
    return c == u':' || c == u'.';
}

/// Whether what has been typed into a part is meant as a whole time rather than as that part.
bool is_whole_time(const QString& typed)
{
    return std::ranges::any_of(typed, is_separator) || typed.size() > 2;
}

} // namespace

TimeBox::TimeBox(QTime time, const QString& format, QWidget* parent) : ReadingBox(parent), format_(format)
{
    setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9:.]{0,8}"), this));
    setMaxLength(8);
    set_time(time);
    fit_to_text(this, QString(maxLength(), u'0'), true); // room for a time however it is typed
    connect(this, &QLineEdit::textEdited, this, &TimeBox::read_text);
    connect(this, &QLineEdit::returnPressed, this, [this] { set_time(time_); });
}

void TimeBox::set_time(QTime time)
{
    time_ = settled_ = held(time);
    setText(time_.toString(format_));
}

QTime TimeBox::parse(const QString& text)
{
    static const QRegularExpression pattern(
        R"(^(?|(\d\d?)[:.](\d\d?)(?:[:.](\d\d?))?|(\d\d?)(\d\d)(\d\d)?|(\d\d?)()())$)");
    const auto match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return {};
    return {match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
}

QTime TimeBox::held(QTime time) const
{
    if (!time.isValid() || format_.contains(u's'))
        return time;
    return {time.hour(), time.minute()};
}

void TimeBox::read_text()
{
    const QTime typed = held(parse(text()));
    take(typed.isValid() ? typed : settled_);
}

void TimeBox::take(QTime time)
{
    if (std::exchange(time_, time) != time)
        emit time_edited(time);
}

void TimeBox::keyPressEvent(QKeyEvent* event)
{
    const QString character = event->text();
    const bool typing = character.size() == 1 && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
                        (character[0].isDigit() || is_separator(character[0]));
    if (event == QKeySequence::Paste && parse(QApplication::clipboard()->text()).isValid()) {
        // A time pasted into a part is a whole time as well.
        typed_.clear();
        setText(QApplication::clipboard()->text().trimmed());
        read_text();
    } else if (typing && typed_.size() < maxLength() && is_whole_time(typed_ + character)) {
        typed_ += character;
        setText(typed_);
        read_text();
    } else if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        typed_.clear();
        step(event->key() == Qt::Key_Up ? 1 : -1);
    } else {
        if (typing)
            typed_ += character;
        else if (event->key() == Qt::Key_Backspace && !typed_.isEmpty())
            typed_.chop(1);
        else if (event->key() != Qt::Key_Shift)
            typed_.clear();
        ReadingBox::keyPressEvent(event);
    }
}

void TimeBox::mousePressEvent(QMouseEvent* event)
{
    typed_.clear();
    ReadingBox::mousePressEvent(event);
}

void TimeBox::mouseReleaseEvent(QMouseEvent* event)
{
    // A digit typed beside the two of an hour or a minute would make no time, so the click, also the one that brings
    // the focus, takes the whole part. A drag keeps what it selected.
    // A click on a separator takes the part that follows it.
    ReadingBox::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || hasSelectedText())
        return;
    const int clicked = cursorPosition() - (event->position().x() < cursorRect().center().x() ? 1 : 0);
    const QString shown = text();
    select_part(clicked >= 0 && clicked < shown.size() && is_separator(shown[clicked]) ? clicked + 1
                                                                                       : cursorPosition());
}

void TimeBox::focusInEvent(QFocusEvent* event)
{
    typed_.clear();
    ReadingBox::focusInEvent(event);
}

void TimeBox::select_part(int position)
{
    const QString shown = text();
    int start = position;
    while (start > 0 && !is_separator(shown[start - 1]))
        --start;
    int end = position;
    while (end < shown.size() && !is_separator(shown[end]))
        ++end;
    setSelection(start, end - start);
}

void TimeBox::step(int steps)
{
    const int position = hasSelectedText() ? selectionStart() : cursorPosition();
    const int part = int(std::ranges::count_if(text().left(position), is_separator));
    constexpr int seconds_of[] = {3600, 60, 1};
    take(time_.addSecs(steps * seconds_of[std::min(part, 2)]));
    set_time(time_);
    select_part(std::min<int>(3 * part, int(text().size())));
}

} // namespace korvane
