#pragma once

#include "widgets/reading_box.h"

#include <QTime>

namespace korvane {

/// A time of day on the 24-hour clock, typed whole ("17:30", "7:30", "1730", "17:30:15") or part by part, or stepped
/// with the arrow keys. A click puts the part under it in hand, so that two digits typed next replace that part; a
/// whole time typed there replaces the whole time, however the box was entered.
class TimeBox : public ReadingBox {
    Q_OBJECT

public:
    /// `format` is "HH:mm" or "HH:mm:ss"; a box without seconds holds none.
    explicit TimeBox(QTime time, const QString& format = "HH:mm", QWidget* parent = nullptr);

    /// While the text is no time, this is the time that the box had before the typing began.
    QTime time() const { return time_; }
    /// Emits nothing.
    void set_time(QTime time);

    /// Reads h:mm, h:mm:ss (also with "." between the parts), hmm, hhmm, hhmmss and a lone hour; else gives no time.
    static QTime parse(const QString& text);

signals:
    /// The user typed or stepped another time.
    void time_edited(QTime time);

protected:
    bool shows_its_value() const override { return held(parse(text())) == time_; }
    void show_value() override { set_time(time_); }
    QString value_text() const override { return time_.toString(format_); }
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    /// `time` as the box holds it: without seconds where it shows none.
    QTime held(QTime time) const;
    void read_text();
    void take(QTime time);
    /// Selects the part of the text, between separators, in which `position` lies.
    void select_part(int position);
    void step(int steps);

    QString format_;
    QTime time_;
    QTime settled_;
    /// What has been typed since the box was entered or clicked, or a key other than a character was pressed.
    QString typed_;
};

} // namespace korvane
