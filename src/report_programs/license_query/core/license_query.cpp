/*
 * Turns a choice of counties, cities and categories into a database query over licensed
 * establishments. license_choices supplies the names to pick from, license_query joins the
 * conditions, and describe words the same criteria for a heading. The setup decides whether
 * categories mean local flags or license descriptions, and the choices and the query must agree on
 * that.
 */
#include "report_programs/license_query/core/license_query.h"

#include "database/condition.h"
#include "records/establishment.h"

namespace korvane {
namespace {

struct LocalClass {
    const char* flag; ///< Of `local_cat`.
    const char* name;
};

// The order here is the order in which license_choices offers the names. holds_class compares
// whole names with this table, so both must go on using the same one.
constexpr LocalClass local_classes[] = {
    {"food", "Food & Beverage"},
    {"lodg", "Lodging"},
    {"mhp", "Mobile Home Park/RCA"},
    {"pool", "Swimming Pool/Spa"},
    {"youth", "Youth Camp"},
    {"temp", "Temporary Facility"},
    {"food_vend", "Food Vending Machines"},
    {"solid_wast", "Solid Waste Facilities"},
    {"ice", "Ice Arenas"},
    {"haz_waste", "Hazardous Waste"},
    {"school", "Schools"},
};

Condition holds_class(const QStringList& names)
{
    // The leading 0 keeps the OR list valid, and matches nothing, when no name is known; "Lodging"
    // alone gives 0 OR the lodg flag. Without names every flag is listed, so an establishment with
    // none of them set is still not found.
    QStringList flags = {"0"};
    for (const LocalClass& each : local_classes) {
        if (names.isEmpty() || names.contains(each.name))
            flags << quoted(each.flag);
    }
    return {"estab IN (SELECT estab FROM local_cat WHERE " + flags.join(" OR ") + ')'};
}

Condition holds_described_category(const QStringList& descriptions)
{
    const Condition chosen = descriptions.isEmpty() ? Condition() : starts_with_any(quoted("desc"), descriptions);
    // Empty codes never count, so even without descriptions only establishments with a category
    // listed in lic_code are found.
    const QString codes = "SELECT code FROM lic_code WHERE code <> '' AND " + chosen.sql;
    return {"estab IN (SELECT estab FROM l_type WHERE category IN (" + codes + "))", chosen.arguments};
}

/// An empty list restricts nothing.
Condition is_among(const QString& expression, const QStringList& values)
{
    return values.isEmpty() ? Condition()
                            : Condition{expression + " IN (" + placeholders(values.size()) + ')', to_arguments(values)};
}

QString listed(const QStringList& names)
{
    return names.isEmpty() ? "All" : names.join(", ");
}

} // namespace

LicenseCriteria license_choices(Database& db, const Setup& setup)
{
    LicenseCriteria all{.counties = db.texts("SELECT DISTINCT cnty_name FROM fblcnty ORDER BY 1"),
                        .cities = offered_cities(db)};
    all.cities.sort(Qt::CaseInsensitive);
    if (setup.is_local()) {
        for (const LocalClass& each : local_classes)
            all.categories << each.name;
    } else {
        all.categories = db.texts("SELECT DISTINCT \"desc\" FROM lic_code ORDER BY 1");
    }
    return all;
}

Selection license_query(const Setup& setup, const LicenseCriteria& criteria)
{
    const auto trimmed = [](const QStringList& entries) {
        QStringList result;
        for (const QString& entry : entries)
            result << entry.trimmed();
        return result;
    };
    const QStringList categories = trimmed(criteria.categories);
    QStringList cities;
    // Folded to match fold(city) in the condition below. County names are only trimmed, so their
    // letter case is left as chosen.
    for (const QString& city : trimmed(criteria.cities))
        cities << city.toCaseFolded();

    Condition where = setup.is_local() ? holds_class(categories) : holds_described_category(categories);
    where &= is_among("cnty_name", trimmed(criteria.counties)) && is_among("fold(city)", cities);
    if (criteria.profile_only)
        where &= {"EXISTS (SELECT 1 FROM selected_estab s WHERE s.estab = licenz.estab AND s.selected)"};

    const QString from = "licenz JOIN fblcnty USING (cnty_code)";
    // Keeps one licenz row per establishment, the lowest rowid that meets the criteria: of
    // matching rows 12 and 40, row 12. The conditions belong inside the subquery, or an
    // establishment whose lowest row fails them would be lost despite a later match.
    return {
        .from = from,
        .where =
            QString("licenz.rowid IN (SELECT min(licenz.rowid) FROM %1 WHERE %2 GROUP BY estab)").arg(from, where.sql),
        .arguments = where.arguments,
        .order = "cnty_name, city COLLATE NOCASE, name COLLATE NOCASE, estab",
        .key = "licenz.rowid"};
}

std::vector<Column> license_query_fields()
{
    // Each piece of the literal but the last must end in a space, or the split would yield a fused
    // name such as "omihazard".
    const QString names = "estab name addr1 addr2 city state zip fone cnty_code twp twp_code o_corp olname ofname omi "
                          "hazard oper_id water sewer oper_type resp_perso person_tit certi_person certi_numb inactive "
                          "cfm_date cnty_name";
    std::vector<Column> columns;
    for (const QString& name : names.split(u' '))
        columns.push_back({name, name});
    return columns;
}

QStringList describe(const LicenseCriteria& criteria)
{
    QStringList lines = {"Counties: " + listed(criteria.counties), "Cities: " + listed(criteria.cities),
                         "Categories: " + listed(criteria.categories)};
    if (criteria.profile_only)
        lines << "User Profile Records Only";
    return lines;
}

} // namespace korvane
