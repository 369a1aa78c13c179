/*
 * Builds the queries behind two listings, one with a row for each establishment and one with a row
 * for each report. Both take their tables, condition and main order from the same helpers, so a
 * choice covers the same establishments in both, although those without a report don't appear in
 * the second. The second also reworks two columns after reading.
 */
#include "report_programs/listings/core/directory_listing.h"

#include "records/inspection.h"
#include "records/kind.h"

namespace korvane {
namespace {

// The number comes last to separate establishments with the same name and city, which also keeps
// the reports of each one together.
constexpr char by_place_and_name[] = "cnty_name, e.city COLLATE NOCASE, e.name COLLATE NOCASE, e.estab";

QString establishments(const ListingChoice& choice)
{
    // The left join keeps an establishment whose county code has no match; its county is then
    // null.
    return directory_table(choice.directory) + " e LEFT JOIN fblcnty USING (cnty_code)";
}

QString chosen(const ListingChoice& choice)
{
    QString condition = choice.inactive ? "e.inactive" : "NOT e.inactive";
    if (choice.profile_only && choice.directory == Directory::licensed)
        condition += " AND EXISTS (SELECT 1 FROM selected_estab s WHERE s.estab = e.estab AND s.selected)";
    return condition;
}

} // namespace

std::vector<Column> directory_columns()
{
    return {{"County", "cnty_name"},
            {"City", "city"},
            {"Number", "estab", 7},
            {"Name", "name", 26},
            {"Address", "trim(addr1 || ' ' || addr2)", 24},
            {"Zip", "zip", 9},
            {"Phone", "fone", 12},
            {"Owner", "iif(o_corp = '', trim(ofname || ' ' || olname), o_corp)", 24},
            {"Risk", "hazard", 4}};
}

QueryRows directory_listing(Database& db, const ListingChoice& choice)
{
    std::vector<Column> columns = directory_columns();
    // A blank category becomes null, which group_concat skips, so no stray comma appears.
    columns.insert(
        columns.end(),
        {{"Categories", "(SELECT group_concat(nullif(category, ''), ', ') FROM l_type t WHERE t.estab = e.estab)", 12},
         {"Information", "(SELECT info FROM estab_info i WHERE i.estab = e.estab AND print)", 22}});
    return {db, {establishments(choice), chosen(choice), {}, by_place_and_name, "e.rowid"}, columns};
}

ValueRows inspection_listing(Database& db, const ListingChoice& choice)
{
    QStringList reports;
    QVariantList arguments;
    for (const Kind& kind : kinds()) {
        // Each kind adds one placeholder and one argument, so both lists have to grow in the same
        // order.
        reports << "SELECT ? AS kind, licennum, sub_desc, rptnumber, insptype, inspdate FROM " + kind.header_table;
        arguments << kind.short_name;
    }
    const QString sql =
        QString("SELECT cnty_name, e.city, e.estab, e.name, sub_desc, kind, rptnumber, insptype, inspdate"
                " FROM %1 JOIN (%2) ON licennum = e.estab WHERE %3"
                " ORDER BY %4, inspdate DESC, rptnumber DESC")
            .arg(establishments(choice), reports.join(" UNION ALL "), chosen(choice), by_place_and_name);
    // Holds copies of the SQL and its arguments but only a reference to the database, which must
    // therefore outlive the reading.
    const auto read = [&db, sql, arguments] {
        auto rows = db.rows(sql, arguments);
        for (QVariantList& row : rows) {
            // The type and the date are the last two of the nine selected columns, so a column
            // added after them would shift both.
            QVariant& type = row[row.size() - 2];
            type = inspection_type_word(type.toString());
            row.last() = row.last().toDate();
        }
        return rows;
    };
    return {{{"County"},
             {"City"},
             {"Number", {}, 7},
             {"Name", {}, 28},
             {"Sub-Facility", {}, 20},
             {"Category", {}, 16},
             {"Report", {}, 11},
             {"Type", {}, 11},
             {"Inspected", {}, 10}},
            ValueRows::Source(read)};
}

} // namespace korvane
