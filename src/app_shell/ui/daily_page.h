#pragma once

#include "records/activity.h"
#include "widgets/screen.h"

class QLabel;
class QPlainTextEdit;

namespace korvane {

class ActivityView;
class DateBox;

/// One day's inspections and note, above the range of the calendar print.
class DailyPage : public Page {
public:
    explicit DailyPage(Installation& site);
    ~DailyPage() override;

    QDate day() const { return day_; }
    /// Stores the note in the box first; if that fails, the page stays on its day.
    void show_day(QDate day);
    /// Stores what has been typed. False if it could not be, and the user has been told.
    bool store_note();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLayout* range_row();
    void save_note();
    void calendar_print();

    QDate day_;
    std::vector<Activity> daily_;

    QLabel* day_label_;
    ActivityView* list_;
    QPlainTextEdit* note_;
    DateBox* first_;
    DateBox* last_;
};

} // namespace korvane
