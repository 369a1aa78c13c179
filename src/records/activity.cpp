/*
 * Answers two questions over every kind of inspection: which reports were made, and which
 * establishments are due for another full inspection. Each kind has its own header table, so the
 * same SQL is run kind by kind and the results are merged and sorted in memory. Reports pass
 * through reports() and in_date_order(); due inspections come from due_sql, become rows in
 * due_row() and are ordered by due_before(). is_due() repeats the date test of that SQL for a
 * single row, so the two must change together.
 */
#include "records/activity.h"

#include "records/inspection.h"
#include "records/text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <deque>

namespace korvane {
namespace {

// The days that may pass after a full inspection.
constexpr int high_risk_interval = 365;
constexpr int medium_risk_interval = 548;
constexpr int low_risk_interval = 730;

// The report number must stay first, as reports() reads it by position. cnty_code carries its
// table's letter because both joined tables have such a column.
constexpr char activity_fields[] = "rptnumber, licennum, inspdate, name, addr1, addr2, h.cnty_code, city, hazard,"
                                   " insptype, sub_desc, sub_num, cnty_name, review";
// The county is joined from the left, so this condition drops reports whose county code is missing
// from fblcnty.
constexpr char county_is_known[] = "c.cnty_code IS NOT NULL";

// The condition goes into the SQL as text, so values belong in it as placeholders, with the
// arguments passed beside it.
QString reports_sql(const Kind& kind, const QString& where)
{
    return QString("SELECT DISTINCT %1 FROM %2 h LEFT JOIN fblcnty c ON c.cnty_code = h.cnty_code WHERE %3")
        .arg(activity_fields, kind.header_table, where);
}

/// Kind by kind.
std::deque<Activity> reports(Database& db, const QString& where, const QVariantList& arguments)
{
    // A deque grows without moving the large rows already in it.
    std::deque<Activity> found;
    for (const Kind& kind : kinds()) {
        for (Query rows = db.query(reports_sql(kind, where), arguments); rows.next();) {
            Activity& report = found.emplace_back(rows.get<Activity>());
            report.kind = &kind;
            report.exp_1 = kind.activity_text;
            report.exp_2 = kind.archive_letter + rows.text(0);
            report.review_field = report.review ? u'*' + report.exp_1 : report.exp_1;
        }
    }
    return found;
}

/// The day of the report that ranks `rank`th by date; blank if there are fewer.
QDate date_at_rank(Database& db, int rank)
{
    // The newest `rank` reports of each kind are enough, because none beyond them can be among the
    // newest `rank` overall. For rank 3, days 9, 7, 5 of one kind and 8, 2, 1 of another give 9,
    // 8, 7 and so day 7. Ranks count from 1.
    std::vector<QDate> dates;
    for (const Kind& kind : kinds()) {
        // The limit applies to whole reports within the inner query, so two different reports of
        // one day take two places.
        const QString newest = reports_sql(kind, county_is_known) + " ORDER BY inspdate DESC LIMIT ?";
        std::ranges::copy(db.all<QDate>("SELECT inspdate FROM (" + newest + ')', {rank}), std::back_inserter(dates));
    }
    std::ranges::sort(dates, std::greater());
    return std::ssize(dates) < rank ? QDate() : dates[rank - 1];
}

/// Stable, and moves each of the large rows only once.
template <class Row>
std::vector<Row> in_date_order(std::deque<Row> rows, QDate Row::*date, Qt::SortOrder order = Qt::AscendingOrder)
{
    std::vector<std::pair<QDate, Row*>> places;
    for (Row& row : rows)
        places.emplace_back(row.*date, &row);
    // Descending order swaps the comparison instead of reversing the result, so rows of one date
    // keep the order they came in. latest_activity() relies on this.
    std::ranges::stable_sort(places, [order](const auto& a, const auto& b) {
        return order == Qt::AscendingOrder ? a.first < b.first : b.first < a.first;
    });

    std::vector<Row> sorted;
    sorted.reserve(rows.size());
    // The rows can be moved out because the deque was taken by value.
    for (const auto& place : places)
        sorted.push_back(std::move(*place.second));
    return sorted;
}

/// Whether the establishment `l` is one that the agency inspects in this kind.
QString holds_kind_sql(const Kind& kind, bool state_agency)
{
    if (state_agency) {
        // The unary plus keeps SQLite from using an index on category, so the search goes by
        // establishment.
        return QString("EXISTS (SELECT 1 FROM l_type t WHERE t.estab = l.estab AND +t.category IN ('%1'))")
            .arg(kind.state_categories.join("', '"));
    }
    // Flags a and b give (t.a OR t.b), so one set flag is enough.
    return QString("EXISTS (SELECT 1 FROM local_cat t WHERE t.estab = l.estab AND (t.%1))")
        .arg(kind.local_flags.join(" OR t."));
}

// A sub-facility stands for itself only if it was inspected after the whole establishment. The whole establishment
// drops out only if some sub-facility was inspected after it and none before.
//
// The dates come from one pass over the index `due`; the other tables are read only for those old enough to matter.
constexpr char due_sql[] = R"(
    SELECT DISTINCT i.licennum, i.date, l.cnty_code, s."desc", i.sub_num, c.cnty_name, l.name, l.hazard,
                    l.addr1, l.addr2, l.city
    FROM (SELECT licennum, sub_num, max(inspdate) AS date FROM %1 WHERE insptype = '1' %3
          GROUP BY licennum, sub_num HAVING date < ?1) i
    CROSS JOIN licenz l ON l.estab = i.licennum
    CROSS JOIN fblcnty c ON c.cnty_code = l.cnty_code
    LEFT JOIN subfacility s ON i.sub_num > 0 AND s.estab = i.licennum AND +s.facility_id = i.sub_num
                               AND +s.master_id = ?4
    WHERE i.date < CASE l.hazard WHEN 'H' THEN ?1 WHEN 'M' THEN ?2 WHEN 'L' THEN ?3 END
      AND NOT l.inactive
      AND EXISTS (SELECT 1 FROM selected_estab p WHERE p.estab = l.estab AND p.selected)
      AND %2
      AND CASE WHEN i.sub_num > 0
          THEN s.estab IS NOT NULL AND NOT EXISTS (
              SELECT 1 FROM %1 WHERE insptype = '1' AND licennum = i.licennum AND sub_num = 0 AND inspdate >= i.date)
          ELSE (SELECT max(latest) > i.date AND min(latest) >= i.date FROM (
              SELECT (SELECT max(inspdate) FROM %1
                      WHERE insptype = '1' AND licennum = f.estab AND sub_num = f.facility_id) AS latest
              FROM subfacility f WHERE f.estab = i.licennum AND +f.master_id = ?4 AND +f.facility_id > 0)) IS NOT 1
          END)";

/// By place rather than by name, which tells in a list of thousands.
DueActivity due_row(const Kind& kind, const Query& row)
{
    // Columns are read by position, so their order must match the select list of due_sql.
    return {.kind = &kind,
            .type = kind.activity_text,
            .licennum = row.text(0),
            .date = row.date(1),
            .cnty_code = row.text(2),
            .insptype = InspectionType::full,
            .sub_desc = row.text(3),
            .sub_num = int(row.integer(4)),
            .cnty_name = row.text(5),
            .name = row.text(6),
            .hazard = row.text(7),
            .addr1 = row.text(8),
            .addr2 = row.text(9),
            .city = row.text(10)};
}

} // namespace

std::vector<Activity> all_activity(Database& db, QDate first, QDate last)
{
    // Both end days are included. Reports of one day stay grouped by kind, as reports() delivers
    // them.
    return in_date_order(reports(db, "inspdate BETWEEN ? AND ?", {first, last}), &Activity::inspdate);
}

std::vector<Activity> latest_activity(Database& db, int count)
{
    // Takes every report from the day of the `count`th on, so the result can be longer than
    // `count`: for 3 with days 9, 8, 7, 7 it has four. With fewer reports than `count` the date is
    // blank and all with a known county are returned.
    const QDate since = date_at_rank(db, count);
    auto found = since.isValid() ? reports(db, county_is_known + QString(" AND inspdate >= ?"), {since})
                                 : reports(db, county_is_known, {});
    // Of two reports of one day, the higher number is the newer.
    std::ranges::sort(found, std::ranges::greater(), &Activity::rptnumber);
    // The number order set above survives within each day, because this sort is stable.
    return in_date_order(std::move(found), &Activity::inspdate, Qt::DescendingOrder);
}

std::vector<DueActivity> due_activity(Installation& site, DueWindow window)
{
    return due_activity(site.db(), {site.today(), site.setup().is_state()}, window);
}

std::vector<DueActivity> due_activity(Database& db, const DueQuestion& question, DueWindow window)
{
    // The window's value is a number of days, so looking ahead is the same as asking on a later
    // day.
    const QDate end = question.today.addDays(int(window));

    // The order fixes ?1 to ?4 in due_sql: the limits for H, M and L, then the kind's number. The
    // first is the latest of the three dates, which is why the inner query can use it to discard
    // rows before the hazard is known.
    QVariantList arguments = {end.addDays(-high_risk_interval), end.addDays(-medium_risk_interval),
                              end.addDays(-low_risk_interval), 0};
    QString only;
    // Without a list, all establishments are considered; an empty list matches none. The list
    // travels as one JSON argument, so the SQL stays the same for any length.
    if (question.establishments) {
        only = "AND licennum IN (SELECT value FROM json_each(?5))";
        arguments.push_back(QString::fromUtf8(
            QJsonDocument(QJsonArray::fromStringList(*question.establishments)).toJson(QJsonDocument::Compact)));
    }

    std::deque<DueActivity> due;
    for (const Kind& kind : kinds()) {
        // The number is replaced for each kind, as sub-facilities are matched by it in master_id.
        arguments[3] = kind.number();
        // The same table name fills each %1. In the last condition of the SQL, an establishment
        // without inspected sub-facilities yields NULL, and NULL IS NOT 1 is true, so it stays in
        // the list.
        Query rows = db.query(
            QString(due_sql).arg(kind.header_table, holds_kind_sql(kind, question.state_agency), only), arguments);
        while (rows.next())
            due.push_back(due_row(kind, rows));
    }

    // Moves each of the large rows only once.
    std::vector<DueActivity*> places;
    // The pointers hold because the deque no longer grows.
    for (DueActivity& row : due)
        places.push_back(&row);
    std::ranges::sort(places, [](const DueActivity* a, const DueActivity* b) { return due_before(*a, *b); });
    std::vector<DueActivity> sorted;
    sorted.reserve(due.size());
    for (DueActivity* place : places)
        sorted.push_back(std::move(*place));
    return sorted;
}

// Earliest date first, then the kind's number, then the remaining fields in turn. Comparing so
// many fields gives rows of one day and kind a repeatable order, although the sort that uses this
// is not stable.
bool due_before(const DueActivity& a, const DueActivity& b)
{
    if (a.date != b.date)
        return a.date < b.date;
    if (a.kind != b.kind)
        return a.kind->number() < b.kind->number();
    const auto key = [](const DueActivity& due) {
        return std::tie(due.licennum, due.sub_num, due.sub_desc, due.cnty_code, due.cnty_name, due.name, due.hazard,
                        due.addr1, due.addr2, due.city);
    };
    return key(a) < key(b);
}

bool is_due(const DueActivity& due, QDate today, DueWindow window)
{
    static const QHash<QString, int> intervals = {
        {"H", high_risk_interval}, {"M", medium_risk_interval}, {"L", low_risk_interval}};
    // A hazard other than H, M or L yields 0 and is never due, just as the CASE in due_sql yields
    // NULL for it.
    const int interval = intervals.value(due.hazard);
    // The comparison is strict. With a window of 0 days, a high-risk place inspected 365 days ago
    // is not yet due, while one inspected 366 days ago is. A window of 30 days moves that limit to
    // 336 days ago.
    return interval > 0 && due.date < today.addDays(int(window) - interval);
}

QString due_text(QDate today, DueWindow window, int total)
{
    if (window == DueWindow::now)
        return QString("Total Inspections Currently Due is:  %1").arg(total);
    // The date shown is the end of the window, the same day from which due_activity() counts back.
    return QString("Total Inspections Due By %1:  %2").arg(date_text(today.addDays(int(window)))).arg(total);
}

} // namespace korvane
