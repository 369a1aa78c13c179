#include "records/activity.h"

#include "records/text.h"

namespace korvane {
namespace {

constexpr char activity_fields[] = "rptnumber, licennum, inspdate, name, addr1, addr2, h.cnty_code, city, hazard,"
                                   " insptype, sub_desc, sub_num, cnty_name, review";
constexpr char county_is_known[] = "c.cnty_code IS NOT NULL";

QString reports_sql(const Kind& kind, const QString& where)
{
    return QString("SELECT DISTINCT %1 FROM %2 h LEFT JOIN fblcnty c ON c.cnty_code = h.cnty_code WHERE %3")
        .arg(activity_fields, kind.header_table, where);
}

/// Kind by kind.
std::vector<Activity> reports(Database& db, const QString& where, const QVariantList& arguments)
{
    std::vector<Activity> found;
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
    std::vector<QDate> dates;
    for (const Kind& kind : kinds()) {
        const QString newest = reports_sql(kind, county_is_known) + " ORDER BY inspdate DESC LIMIT ?";
        std::ranges::copy(db.all<QDate>("SELECT inspdate FROM (" + newest + ')', {rank}), std::back_inserter(dates));
    }
    std::ranges::sort(dates, std::greater());
    return std::ssize(dates) < rank ? QDate() : dates[rank - 1];
}

/// An inspection made before this day is due. Blank for an unknown risk, which never is.
QDate due_threshold(const QString& hazard, QDate today, DueWindow window)
{
    const int interval = hazard == u"H" ? 365 : hazard == u"M" ? 548 : hazard == u"L" ? 730 : 0;
    return interval == 0 ? QDate() : today.addDays(int(window) - interval);
}

/// Whether the establishment `l` is one that the agency inspects in this kind.
QString holds_kind_sql(const Kind& kind, bool state_agency)
{
    if (state_agency) {
        return QString("EXISTS (SELECT 1 FROM l_type t WHERE t.estab = l.estab AND +t.category IN ('%1'))")
            .arg(kind.state_categories.join("', '"));
    }
    return QString("EXISTS (SELECT 1 FROM local_cat t WHERE t.estab = l.estab AND (t.%1))")
        .arg(kind.local_flags.join(" OR t."));
}

// A sub-facility stands for itself only if it was inspected after the whole establishment. The whole establishment
// drops out only if some sub-facility was inspected after it and none before.
//
// The dates come from one pass over the index `due`; the other tables are read only for those old enough to matter.
constexpr char due_sql[] = R"(
    SELECT DISTINCT i.licennum, i.date, i.sub_num, s."desc" AS sub_desc, '1' AS insptype,
           l.cnty_code, c.cnty_name, l.name, l.hazard, l.addr1, l.addr2, l.city
    FROM (SELECT licennum, sub_num, max(inspdate) AS date FROM %1 WHERE insptype = '1'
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

} // namespace

std::vector<Activity> all_activity(Database& db, QDate first, QDate last)
{
    std::vector<Activity> found = reports(db, "inspdate BETWEEN ? AND ?", {first, last});
    std::ranges::stable_sort(found, {}, &Activity::inspdate);
    return found;
}

std::vector<Activity> latest_activity(Database& db, int count)
{
    const QDate since = date_at_rank(db, count);
    std::vector<Activity> found = since.isValid()
                                      ? reports(db, county_is_known + QString(" AND inspdate >= ?"), {since})
                                      : reports(db, county_is_known, {});
    std::ranges::stable_sort(found, std::greater(), &Activity::inspdate);
    return found;
}

bool DueActivity::is_due(QDate today, DueWindow window) const
{
    return date < due_threshold(hazard, today, window);
}

std::vector<DueActivity> due_activity(Installation& site, DueWindow window)
{
    const bool state_agency = site.setup().is_state();
    const auto threshold = [&](const char* hazard) { return due_threshold(hazard, site.today(), window); };

    std::vector<DueActivity> due;
    for (const Kind& kind : kinds()) {
        Query rows = site.db().query(QString(due_sql).arg(kind.header_table, holds_kind_sql(kind, state_agency)),
                                     {threshold("H"), threshold("M"), threshold("L"), kind.number()});
        while (rows.next()) {
            DueActivity& row = due.emplace_back(rows.get<DueActivity>());
            row.kind = &kind;
            row.type = kind.activity_text;
        }
    }
    std::ranges::stable_sort(due, {}, &DueActivity::date);
    return due;
}

QString due_text(QDate today, DueWindow window, int total)
{
    if (window == DueWindow::now)
        return QString("Total Inspections Currently Due is:  %1").arg(total);
    return QString("Total Inspections Due By %1:  %2").arg(date_text(today.addDays(int(window)))).arg(total);
}

} // namespace korvane
