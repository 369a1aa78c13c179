#pragma once

#include <QDate>
#include <QStringList>

namespace korvane {

/// In the order of period_names().
enum class Period {
    last_month,
    last_3_months,
    last_6_months,
    current_year,
    last_year,
    two_years_ago,
    three_years_ago,
    all
};

QStringList period_names();

/// The days of a period, both ends included. Without a first day it also takes in reports that have no date.
struct DateSpan {
    QDate first;
    QDate last; ///< Blank for no upper bound.
    QString text = "All";

    bool is_all() const { return !first.isValid(); }
};

DateSpan date_span(Period period, QDate today);

} // namespace korvane
