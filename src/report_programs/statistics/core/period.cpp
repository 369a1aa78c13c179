/*
 * Turns a named period and today's date into a first day, a last day and a phrase for the reader.
 */
#include "report_programs/statistics/core/period.h"

#include <QLocale>

namespace korvane {
namespace {

QString month_name(QDate date)
{
    return QLocale::c().monthName(date.month());
}

// From 15 June, three months back is 15 March, so the span starts on 16 March and has no end.
DateSpan since(QDate boundary)
{
    return {boundary.addDays(1), {}, "since " + month_name(boundary)};
}

DateSpan in_year(int year)
{
    return {{year, 1, 1}, {year, 12, 31}, QString("in %1").arg(year)};
}

} // namespace

QStringList period_names()
{
    return {"Last Month", "Last 3 Months", "Last 6 Months", "Current Year",
            "Last Year",  "2 Years Ago",   "3 Years Ago",   "All"};
}

DateSpan date_span(Period period, QDate today)
{
    switch (period) {
    case Period::last_month: {
        // 10 March less 10 days is the last day of February, whose own day number then leads back
        // to the 1st.
        const QDate last = today.addDays(-today.day());
        return {last.addDays(1 - last.day()), last, "in " + month_name(last)};
    }
    case Period::last_3_months:
        return since(today.addMonths(-3));
    case Period::last_6_months:
        return since(today.addMonths(-6));
    case Period::current_year:
    case Period::last_year:
    case Period::two_years_ago:
    case Period::three_years_ago:
        // In 2024, two_years_ago is 2 places after current_year and gives 2022.
        return in_year(today.year() - (int(period) - int(Period::current_year)));
    case Period::all:
        break;
    }
    return {};
}

} // namespace korvane
