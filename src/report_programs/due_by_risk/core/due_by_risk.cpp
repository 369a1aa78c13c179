/*
 * Lists the establishments due for inspection, either for one risk against a fixed date or for
 * three risks with a grace period. Both queries supply a source of inspections and a condition to
 * one shared function, which joins them to licences and counties, turns type codes into words and
 * returns the rows with their column headings.
 */
#include "report_programs/due_by_risk/core/due_by_risk.h"

#include "records/inspection.h"
#include "records/kind.h"

namespace korvane {
namespace {

/// `inspections` is a table or query with `estab`, `insp_date`, `insp_type` and `rept_cat`.
std::unique_ptr<Rows> tmpstat(Database& db, const QString& inspections, const QString& where,
                              const QVariantList& arguments)
{
    // The source and the condition become part of the SQL text, so values belong in the arguments.
    // The inner joins drop an inspection whose establishment has no licence row or whose county is
    // unknown.
    auto rows = db.rows(QString("SELECT cnty_name, l.city, l.estab, l.name, hazard, rept_cat, insp_type, insp_date"
                                " FROM %1 s JOIN licenz l USING (estab) JOIN fblcnty USING (cnty_code)"
                                " WHERE NOT inactive AND %2"
                                " ORDER BY cnty_name, l.city COLLATE NOCASE, l.name COLLATE NOCASE")
                            .arg(inspections, where),
                        arguments);
    // The type and date are found by position from the end, so the order of the selected columns
    // matters here as well as for the headings below. A type without a word keeps its code.
    for (QVariantList& row : rows) {
        QVariant& type = row[row.size() - 2];
        if (const QString word = inspection_type_word(type.toString()); !word.isEmpty())
            type = word;
        row.last() = row.last().toDate();
    }
    return std::make_unique<ValueRows>(std::vector<Column>{{"County", {}, 16},
                                                           {"City", {}, 16},
                                                           {"Number", {}, 8},
                                                           {"Name", {}, 28},
                                                           {"Risk", {}, 4},
                                                           {"Category", {}, 17},
                                                           {"Type", {}, 11},
                                                           {"Inspected", {}, 10}},
                                       std::move(rows));
}

} // namespace

std::unique_ptr<Rows> due_by_risk(Database& db, const QString& hazard, QDate before)
{
    return tmpstat(db, "insp_status", "hazard = ? AND insp_date < ?", {hazard, before});
}

std::unique_ptr<Rows> due_with_grace(Database& db, QDate today, int grace_days)
{
    QStringList latest;
    QVariantList arguments;
    for (const Kind& kind : kinds()) {
        // An establishment gives one row for each kind in which it has a full inspection, and so
        // can be listed more than once. Without such an inspection it gives no row at all.
        latest << "SELECT licennum AS estab, max(inspdate) AS insp_date, insptype AS insp_type, ? AS rept_cat FROM " +
                      kind.header_table + " WHERE insptype = '1' GROUP BY licennum";
        arguments << kind.short_name;
    }
    // The placeholders are filled by position: first the kind names inside the subquery, then the
    // limits for L, M and H in the order of the CASE. With 90 days of grace, H gets today less 275
    // days. Another hazard makes the CASE null, which leaves the row out.
    for (const int interval : {730, 547, 365})
        arguments << today.addDays(grace_days - interval);
    return tmpstat(db, '(' + latest.join(" UNION ALL ") + ')',
                   "insp_date < CASE hazard WHEN 'L' THEN ? WHEN 'M' THEN ? WHEN 'H' THEN ? END", arguments);
}

} // namespace korvane
