#include "report_programs/license_query/core/license_query.h"

namespace korvane {
namespace {

struct LocalClass {
    const char* flag; ///< Of `local_cat`.
    const char* name;
};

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

QString holders_of_classes(const QStringList& names)
{
    QStringList flags = {"0"};
    for (const LocalClass& each : local_classes) {
        if (names.isEmpty() || names.contains(each.name))
            flags << quoted(each.flag);
    }
    return "SELECT estab FROM local_cat WHERE " + flags.join(" OR ");
}

QString holders_of_categories(qsizetype count)
{
    const QString chosen = count == 0 ? "1" : QStringList(count, "instr(\"desc\", ?) = 1").join(" OR ");
    return "SELECT estab FROM l_type WHERE category IN (SELECT code FROM lic_code WHERE code <> '' AND (" + chosen +
           "))";
}

QString listed(const QStringList& names)
{
    return names.isEmpty() ? "All" : names.join(", ");
}

} // namespace

LicenseCriteria license_choices(Database& db, const Setup& setup)
{
    LicenseCriteria all{.counties = db.texts("SELECT DISTINCT cnty_name FROM fblcnty ORDER BY 1"),
                        .cities = db.texts("SELECT DISTINCT city FROM city ORDER BY 1")};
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
    const QString from = "licenz JOIN fblcnty USING (cnty_code)";
    QStringList terms;
    QVariantList arguments;

    if (setup.is_local()) {
        terms << "estab IN (" + holders_of_classes(criteria.categories) + ")";
    } else {
        terms << "estab IN (" + holders_of_categories(criteria.categories.size()) + ")";
        arguments << to_arguments(criteria.categories);
    }
    if (!criteria.counties.isEmpty()) {
        terms << "cnty_name IN (" + placeholders(criteria.counties.size()) + ")";
        arguments << to_arguments(criteria.counties);
    }
    if (!criteria.cities.isEmpty()) {
        terms << "fold(city) IN (" + placeholders(criteria.cities.size()) + ")";
        for (const QString& city : criteria.cities)
            arguments << city.trimmed().toCaseFolded();
    }
    if (criteria.profile_only)
        terms << "EXISTS (SELECT 1 FROM selected_estab s WHERE s.estab = licenz.estab AND s.selected)";

    return {.from = from,
            .where = QString("licenz.rowid IN (SELECT min(licenz.rowid) FROM %1 WHERE %2 GROUP BY estab)")
                         .arg(from, terms.join(" AND ")),
            .arguments = arguments,
            .order = "cnty_name, city COLLATE NOCASE, name COLLATE NOCASE, estab",
            .key = "licenz.rowid"};
}

std::vector<Column> license_query_fields()
{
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
