/*
 * Looks up establishments, what is stored with them, and the counties and cities they lie in. Both
 * directories go through one query that differs only in its table name. Cities are compared
 * trimmed and case-folded but given out in proper case, so spellings that differ only in case or
 * outer blanks count as one.
 */
#include "records/establishment.h"

#include "records/text.h"

namespace korvane {
namespace {

std::optional<Establishment> first_where(Database& db, Directory directory, const QString& field, const QVariant& value)
{
    // Table and field names cannot be bound as parameters, so they are put into the text and must
    // be fixed names from the code; the value is bound. The left join keeps an establishment whose
    // county code is unknown, and the lowest rowid wins where a number occurs twice.
    return db.first<Establishment>(QString("SELECT e.rowid, e.*, fblcnty.cnty_name FROM %1 e"
                                           " LEFT JOIN fblcnty USING (cnty_code) WHERE e.%2 = ? ORDER BY e.rowid")
                                       .arg(directory_table(directory), field),
                                   {value});
}

} // namespace

QString directory_table(Directory directory)
{
    return directory == Directory::licensed ? "licenz" : "nonlicenz";
}

std::optional<Establishment> find_establishment(Database& db, Directory directory, const QString& estab)
{
    return first_where(db, directory, "estab", estab);
}

std::optional<Establishment> establishment_at(Database& db, Directory directory, qint64 rowid)
{
    return first_where(db, directory, "rowid", rowid);
}

std::optional<Directory> directory_of(Database& db, const QString& estab)
{
    // The order of this list is what gives the licensed directory precedence.
    for (const Directory directory : {Directory::licensed, Directory::non_licensed}) {
        if (db.exists("SELECT 1 FROM " + directory_table(directory) + " WHERE estab = ?", {estab}))
            return directory;
    }
    return std::nullopt;
}

std::vector<LicenceCategory> licence_categories(Database& db, const QString& estab)
{
    return db.all<LicenceCategory>("SELECT rowid, * FROM l_type WHERE estab = ? ORDER BY rowid", {estab});
}

std::optional<EstabInfo> find_estab_info(Database& db, const QString& estab)
{
    return db.first<EstabInfo>("SELECT rowid, * FROM estab_info WHERE estab = ? ORDER BY rowid", {estab});
}

std::vector<County> counties(Database& db)
{
    return db.all<County>("SELECT * FROM fblcnty ORDER BY fold(cnty_name)");
}

QString county_name(Database& db, const QString& cnty_code)
{
    return db.value<QString>("SELECT cnty_name FROM fblcnty WHERE cnty_code = ?", {cnty_code});
}

QStringList city_names(Database& db)
{
    QStringList names = db.texts("SELECT city FROM city ORDER BY fold(city)");
    for (QString& name : names)
        name = proper_case(name);
    // Names stored in different cases become equal only in proper case, so duplicates are dropped
    // after that step.
    names.removeDuplicates();
    return names;
}

// The inner query on the city table has min(rowid) so that SQLite takes the bare city column from
// that same lowest row. Where the table lacks the name, coalesce falls back on the lowest of the
// establishments' own spellings. The county filter also applies to a given code, so a code outside
// the county table yields no cities.
std::vector<CountyCity> county_cities(Database& db, const std::optional<QString>& cnty_code)
{
    // The first row of the city table for each name, however its letters are cased.
    const QString sql =
        QString("SELECT l.cnty_code, l.folded, coalesce(c.city, min(l.city)), c.city IS NOT NULL"
                " FROM (SELECT cnty_code, trim(city) AS city, fold(trim(city)) AS folded FROM licenz"
                "       WHERE cnty_code IN (SELECT cnty_code FROM fblcnty) %1) l"
                " LEFT JOIN (SELECT min(rowid), fold(trim(city)) AS folded, trim(city) AS city FROM city GROUP BY 2) c"
                " USING (folded)"
                " WHERE l.folded <> '' GROUP BY l.cnty_code, l.folded ORDER BY l.cnty_code, l.folded")
            .arg(cnty_code ? "AND cnty_code = ?" : "");
    std::vector<CountyCity> cities;
    // The bound values must match the text: the second placeholder is there only if a county was
    // given.
    for (Query city = db.query(sql, cnty_code ? QVariantList{*cnty_code} : QVariantList{}); city.next();)
        cities.push_back({city.text(0), city.text(1), proper_case(city.text(2)), city.integer(3) != 0});
    return cities;
}

QStringList offered_cities(Database& db)
{
    QStringList names = db.texts("SELECT trim(city) FROM city WHERE trim(city) <> '' ORDER BY rowid");
    for (QString& name : names)
        name = proper_case(name);
    QStringList unlisted;
    // An unlisted city found in two counties arrives here twice; the last removal of duplicates
    // leaves it once.
    for (const CountyCity& city : county_cities(db, std::nullopt)) {
        if (!city.listed)
            unlisted << city.name;
    }
    // Sorted before it is appended, so that the listed cities keep their stored order.
    unlisted.sort(Qt::CaseInsensitive);
    names << unlisted;
    // The first of equal names stays, so a listed city keeps its place ahead of an unlisted one.
    names.removeDuplicates();
    return names;
}

} // namespace korvane
