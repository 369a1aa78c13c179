#include "report_programs/statistics/core/questions.h"

#include "database/condition.h"
#include "records/report_numbers.h"

namespace korvane {
namespace {

/// A condition on the rows called `r`.
Condition in_scope(const ReportScope& scope)
{
    Condition condition;
    if (scope.insp_id)
        condition &= starts_with_any("r.rptnumber", {report_number_prefix(*scope.insp_id)});
    if (scope.dates.first.isValid())
        condition &= {"r.inspdate >= ?", {scope.dates.first}};
    if (scope.dates.last.isValid())
        condition &= {"r.inspdate <= ?", {scope.dates.last}};
    return condition;
}

/// `sql` yields one number and names the kind's header table {headers}, its order table {orders} and the condition
/// {scope}.
int sum_over_kinds(Database& db, std::span<const Kind> kinds, const QString& sql, const Condition& condition)
{
    int sum = 0;
    for (const Kind& kind : kinds) {
        sum += db.value<int>(QString(sql)
                                 .replace("{headers}", kind.header_table)
                                 .replace("{orders}", kind.order_table)
                                 .replace("{scope}", condition.sql),
                             condition.arguments);
    }
    return sum;
}

/// Over all dates the headers are not read, so an order counts even if its report has none.
int violations(Database& db, const ReportScope& scope, const QString& only)
{
    const QString orders = scope.dates.is_all()
                               ? "{orders} r NOT INDEXED WHERE {scope}"
                               : "{orders} WHERE rptnumber IN (SELECT rptnumber FROM {headers} r WHERE {scope})";
    return sum_over_kinds(db, scope.kinds, "SELECT count(*) FROM " + orders + " AND " + only, in_scope(scope));
}

} // namespace

int inspections_done(Database& db, const ReportScope& scope, const QString& insptype)
{
    Condition condition = in_scope(scope);
    if (!insptype.isEmpty())
        condition &= {"+r.insptype = ?", {insptype}}; // "+": the index by type would visit most rows out of order
    return sum_over_kinds(db, scope.kinds, "SELECT count(*) FROM {headers} r WHERE {scope}", condition);
}

int inspections_due(Installation& site, DueWindow window, std::span<const Kind> kinds, const QString& hazard)
{
    return int(std::ranges::count_if(due_activity(site, window), [&](const DueActivity& due) {
        return std::ranges::count(kinds, due.kind->id, &Kind::id) > 0 && (hazard.isEmpty() || due.hazard == hazard);
    }));
}

int most_inspections_per_month(Database& db, const ReportScope& scope)
{
    return sum_over_kinds(db, scope.kinds,
                          "SELECT count(*) FROM {headers} r WHERE {scope} AND +inspdate NOT NULL"
                          " GROUP BY substr(inspdate, 1, 7) ORDER BY 1 DESC LIMIT 1",
                          in_scope(scope));
}

int violations_issued(Database& db, const ReportScope& scope)
{
    return violations(db, scope, "NOT clrd");
}

int critical_violations(Database& db, const ReportScope& scope)
{
    return violations(db, {{&kind(KindId::food), 1}, scope.insp_id, scope.dates}, "NOT clrd AND critical");
}

double average_violations(Database& db, const ReportScope& scope)
{
    const int inspections = inspections_done(db, scope);
    if (inspections == 0)
        return 0;

    // A header that is stored twice counts as two inspections, so its orders count twice as well.
    const int count = scope.dates.is_all() ? violations_issued(db, scope)
                                           : sum_over_kinds(db, scope.kinds,
                                                            "SELECT count(*) FROM {headers} r CROSS JOIN {orders} o"
                                                            " USING (rptnumber) WHERE {scope} AND NOT o.clrd",
                                                            in_scope(scope));
    return double(count) / inspections;
}

int establishments_in_county(Database& db, const QString& cnty_code)
{
    return db.value<int>("SELECT count(*) FROM licenz WHERE cnty_code = ?", {cnty_code});
}

int establishments_in_city(Database& db, const QString& city)
{
    return db.value<int>("SELECT count(*) FROM licenz WHERE fold(trim(city)) = ?", {city.trimmed().toCaseFolded()});
}

} // namespace korvane
