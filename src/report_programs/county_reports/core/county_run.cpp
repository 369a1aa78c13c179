/*
 * Builds the SQL conditions that limit a count to a run's county, its period or a set of
 * categories. Values travel as bound arguments, while field names are pasted into the SQL and must
 * come from code.
 */
#include "report_programs/county_reports/core/county_run.h"

namespace korvane {

Condition in_county(const CountyRun& run, const QString& field)
{
    return run.cnty_code.isEmpty() ? Condition() : Condition{field + " = ?", {run.cnty_code}};
}

Condition in_period(const CountyRun& run, const QString& field)
{
    // Without a year the range is 0001-01-01 to 9999-12-31, which still leaves out rows with a
    // null date.
    return {field + " BETWEEN ? AND ?", {QDate(run.year.value_or(1), 1, 1), QDate(run.year.value_or(9999), 12, 31)}};
}

Condition holds_category(const QStringList& codes)
{
    const Condition matches = starts_with_any("category", codes);
    // With IN, an establishment that has two matching categories still yields one row, where a
    // join would yield two.
    return {"l.estab IN (SELECT estab FROM l_type WHERE " + matches.sql + ')', matches.arguments};
}

QStringList county_food_categories()
{
    return {"SE", "ME", "LF", "SMBB", "SMBE", "BTW", "HR", "LM", "MR", "LR"};
}

} // namespace korvane
