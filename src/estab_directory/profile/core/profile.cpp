#include "estab_directory/profile/core/profile.h"

#include "records/establishment.h"
#include "records/text.h"

#include <QHash>

namespace korvane {
namespace {

/// The first row of the city table for each name, however its letters are cased.
constexpr char known_cities[] = "(SELECT min(rowid) AS city_row, fold(trim(city)) AS folded FROM city GROUP BY 2)";

/// A city node stands for the county's establishments of that city alone, so it shows ticked while all of them are in
/// the profile. The city table's tick is one for every county that has a city of the name, and many cities have no
/// row there. Establishments without a city come first, under a node of their own.
std::vector<ProfileNode> cities_of(Database& db, const QString& cnty_code)
{
    QHash<QString, bool> whole;
    const QString sql = "SELECT fold(trim(city)), min(EXISTS (SELECT 1 FROM selected_estab s"
                        "  WHERE s.estab = licenz.estab AND s.selected))"
                        " FROM licenz WHERE cnty_code = ? GROUP BY 1";
    for (Query city = db.query(sql, {cnty_code}); city.next();)
        whole.insert(city.text(0), city.integer(1) != 0);

    std::vector<ProfileNode> nodes;
    if (whole.contains(QString()))
        nodes.push_back({{cnty_code, QString()}, no_city_label, whole.value(QString())});
    for (const CountyCity& city : county_cities(db, cnty_code))
        nodes.push_back({{cnty_code, city.folded}, city.name, whole.value(city.folded)});
    return nodes;
}

std::vector<ProfileNode> establishments_of(Database& db, const ProfileKey& city)
{
    std::vector<ProfileNode> nodes;
    const QString sql = "SELECT DISTINCT estab, name,"
                        " EXISTS (SELECT 1 FROM selected_estab s WHERE s.estab = licenz.estab AND s.selected)"
                        " FROM licenz WHERE cnty_code = ? AND fold(trim(city)) = ? ORDER BY fold(name), estab";
    for (Query row = db.query(sql, {city.cnty_code, *city.city}); row.next();) {
        const QString estab = row.text(0);
        nodes.push_back(
            {{city.cnty_code, city.city, estab}, proper_case(row.text(1)) + " ~ " + estab, row.integer(2) != 0});
    }
    return nodes;
}

/// `numbers` is a query with the column `estab`.
void set_selected(Database& db, const QString& numbers, const QVariantList& arguments, bool selected)
{
    const QVariantList all = QVariantList{selected} + arguments;
    db.execute("UPDATE selected_estab SET selected = ? WHERE estab IN (" + numbers + ')', all);
    db.execute("INSERT INTO selected_estab (estab, selected) SELECT DISTINCT estab, ? FROM (" + numbers +
                   ") n WHERE NOT EXISTS (SELECT 1 FROM selected_estab s WHERE s.estab = n.estab)",
               all);
}

/// The first row of the city table of each of the folded names. A blank name is no city.
void tick_city_rows(Database& db, QStringList cities, bool ticked)
{
    cities.removeAll(QString());
    if (cities.isEmpty())
        return;
    db.execute(QString("UPDATE city SET user_sel = ? WHERE rowid IN (SELECT city_row FROM %1 WHERE folded IN (%2))")
                   .arg(known_cities, placeholders(cities.size())),
               QVariantList{ticked} + to_arguments(cities));
}

void tick_city(Database& db, const QString& cnty_code, const QString& city, bool ticked)
{
    tick_city_rows(db, {city}, ticked);
    set_selected(db, "SELECT estab FROM licenz WHERE cnty_code = ? AND fold(trim(city)) = ?", {cnty_code, city},
                 ticked);
}

/// Every establishment of the county, whatever its city.
void tick_county(Database& db, const QString& cnty_code, bool ticked)
{
    QStringList cities;
    for (const CountyCity& city : county_cities(db, cnty_code))
        cities << city.folded;
    tick_city_rows(db, cities, ticked);
    set_selected(db, "SELECT estab FROM licenz WHERE cnty_code = ?", {cnty_code}, ticked);
    db.update("fblcnty", {{"user_sel", ticked}}, "cnty_code = ?", {cnty_code});
}

} // namespace

std::vector<ProfileNode> profile_counties(Database& db)
{
    std::vector<ProfileNode> nodes;
    const QString sql = "SELECT cnty_code, trim(cnty_name), user_sel FROM fblcnty"
                        " WHERE EXISTS (SELECT 1 FROM licenz WHERE licenz.cnty_code = fblcnty.cnty_code)"
                        " ORDER BY fold(cnty_name), cnty_code";
    for (Query county = db.query(sql); county.next();)
        nodes.push_back({{county.text(0)}, county.text(1) + "   Code:" + county.text(0), county.integer(2) != 0});
    return nodes;
}

std::vector<ProfileNode> profile_children(Database& db, const ProfileKey& parent)
{
    if (parent.estab)
        return {};
    return parent.city ? establishments_of(db, parent) : cities_of(db, parent.cnty_code);
}

void store_profile_tick(Database& db, const ProfileKey& key, bool ticked)
{
    db.transaction([&] {
        if (key.estab)
            set_in_profile(db, *key.estab, ticked);
        else if (key.city)
            tick_city(db, key.cnty_code, *key.city, ticked);
        else
            tick_county(db, key.cnty_code, ticked);
    });
}

bool is_in_profile(Database& db, const QString& estab)
{
    return db.exists("SELECT 1 FROM selected_estab WHERE estab = ? AND selected", {estab});
}

void set_in_profile(Database& db, const QString& estab, bool included)
{
    db.transaction([&] { set_selected(db, "SELECT ? AS estab", {estab}, included); });
}

} // namespace korvane
