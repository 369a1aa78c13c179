/*
 * Lists a directory as counties, their cities and their establishments, and finds single
 * establishments. The key of a node is what the next level asks for: the county code leads to the
 * cities, and with the folded city to the establishments, whose key is a rowid. source_ and
 * identity_ are fixed texts chosen in the constructor and become part of the SQL, while codes,
 * cities and numbers are bound as parameters.
 */
#include "inspection_forms/core/directory_listing.h"

#include "estab_directory/profile/core/profile.h"
#include "records/text.h"

namespace korvane {

// identity_ decides which rows count as one. By rowid each row stands for itself; otherwise rows
// with the same number, city and name are merged, so three rows of which two agree are listed as
// 2.
DirectoryListing::DirectoryListing(Database& db, Directory directory, bool with_doubles)
    : db_(db), directory_(directory), source_(directory == Directory::licensed ? "selected_license" : "nonlicenz"),
      identity_(with_doubles ? "e.rowid" : "e.estab || '~' || e.city || '~' || e.name")
{
}

std::vector<DirectoryListing::Node> DirectoryListing::counties() const
{
    // Every row counts, less those that repeat a row of an establishment entered twice. Comparing the texts of the few
    // such establishments alone, rather than of all, takes a third off the count of a large directory.
    const QString table = directory_ == Directory::licensed ? "licenz" : "nonlicenz";
    // The surplus is the rows less the distinct ones: 10 rows, three of them the same
    // establishment, give 10 - (3 - 1) = 8. A county without repeated establishments has no
    // surplus row, hence the coalesce, and one without any rows drops out at the inner join.
    const QString sql =
        QString("SELECT c.cnty_code, c.cnty_name, t.total - coalesce(r.surplus, 0) FROM fblcnty c"
                " JOIN (SELECT cnty_code, count(*) AS total FROM %2 e GROUP BY +cnty_code) t USING (cnty_code)"
                " LEFT JOIN (SELECT cnty_code, count(*) - count(DISTINCT %1) AS surplus FROM %2 e"
                " WHERE estab IN (SELECT estab FROM %3 GROUP BY estab HAVING count(*) > 1) GROUP BY cnty_code) r"
                " USING (cnty_code) ORDER BY fold(c.cnty_name)")
            .arg(identity_, source_, table);
    std::vector<Node> nodes;
    for (Query county = db_.query(sql); county.next();)
        nodes.push_back({county.text(1).trimmed() + "   Total: " + county.text(2), county.text(0)});
    return nodes;
}

std::vector<DirectoryListing::Node> DirectoryListing::cities(const QString& cnty_code) const
{
    std::vector<Node> nodes;
    // Folding brings different spellings of a city together. The folded text stays the key, since
    // establishments compares it with fold(city); a blank city gets a label, but its key stays
    // blank.
    for (const QString& city :
         db_.texts("SELECT DISTINCT fold(city) FROM " + source_ + " WHERE cnty_code = ? ORDER BY 1", {cnty_code}))
        nodes.push_back({city.isEmpty() ? QString(no_city_label) : proper_case(city), city});
    return nodes;
}

std::vector<DirectoryListing::Node> DirectoryListing::establishments(const QString& cnty_code,
                                                                     const QString& city) const
{
    // The lowest rowid represents a merged group, and SQLite takes the bare name and number
    // columns from that same row.
    const QString sql = QString("SELECT min(e.rowid), name, estab FROM %1 e WHERE cnty_code = ? AND fold(city) = ?"
                                " GROUP BY %2 ORDER BY fold(name), estab")
                            .arg(source_, identity_);
    std::vector<Node> nodes;
    for (Query found = db_.query(sql, {cnty_code, city}); found.next();)
        nodes.push_back({proper_case(found.text(1)) + " ~ " + found.text(2), found.integer(0)});
    return nodes;
}

std::optional<Establishment> DirectoryListing::first() const
{
    return at(db_.first<qint64>("SELECT rowid FROM " + source_ + " ORDER BY rowid LIMIT 1"));
}

std::optional<Establishment> DirectoryListing::find(const QString& estab) const
{
    // If the number was entered more than once, the ordering makes the lowest rowid win.
    return at(db_.first<qint64>("SELECT rowid FROM " + source_ + " WHERE estab = ? ORDER BY rowid", {estab}));
}

std::optional<Establishment> DirectoryListing::at(std::optional<qint64> rowid) const
{
    // An empty directory or an unknown number arrives here without a rowid and gives an empty
    // result.
    return rowid ? establishment_at(db_, directory_, *rowid) : std::nullopt;
}

} // namespace korvane
