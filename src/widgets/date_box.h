#pragma once

#include "widgets/reading_box.h"
#include <QDate>

namespace korvane {

/// A date that is typed as month/day/year or picked from a calendar, and may be blank.
class DateBox : public ReadingBox {
    Q_OBJECT

public:
    explicit DateBox(QDate date = {}, QWidget* parent = nullptr);

    /// While the text is no date, this is the date that the box had before the typing began.
    QDate date() const { return date_; }
    /// Emits nothing.
    void set_date(QDate date);
    /// Makes an emptied box go back to its date, like one that holds no date.
    void set_required(bool required) { required_ = required; }

    /// Reads m/d/yyyy, m/d/yy, mmddyyyy and mmddyy.
    static QDate parse(const QString& text);

signals:
    /// The user typed or picked another date.
    void date_edited(QDate date);

protected:
    bool shows_its_value() const override { return parse(text()) == date_; }
    void show_value() override { set_date(date_); }
    QString value_text() const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void take(QDate date);
    void open_calendar();

    QDate date_;
    QDate settled_;
    bool required_ = false;
};

/// A box that cannot be left blank and has no caption but `name`.
DateBox* required_date_box(const QString& name, QDate date);

} // namespace korvane
