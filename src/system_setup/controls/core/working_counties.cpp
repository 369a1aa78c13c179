/*
 * Lists the counties of one table and writes their marks straight back to it, so a list already on
 * screen has to be reloaded after a write.
 */
#include "system_setup/controls/core/working_counties.h"

namespace korvane {

std::unique_ptr<Rows> marked_county_rows(Database& db, const QString& mark, const QString& where)
{
    return std::make_unique<QueryRows>(db, Selection{.from = "fblcnty", .where = where},
                                       std::vector<Column>{{"County Code", "cnty_code", 12},
                                                           {"County Name", "cnty_name", 30},
                                                           {"Selected", mark, 12}});
}

std::unique_ptr<Rows> county_rows(Database& db, bool working_only)
{
    // The condition is SQL: the field itself keeps the rows where it is true, and "1" holds for
    // every row.
    return marked_county_rows(db, "selected", working_only ? "selected" : "1");
}

void set_working_county(Database& db, qint64 key, bool selected)
{
    db.update("fblcnty", {{"selected", selected}}, "rowid = ?", {key});
}

void set_all_working_counties(Database& db, bool selected)
{
    db.update("fblcnty", {{"selected", selected}}, "1");
}

} // namespace korvane
