#include "system_setup/controls/core/working_counties.h"

namespace korvane {

std::unique_ptr<Rows> county_rows(Database& db, bool working_only)
{
    return std::make_unique<QueryRows>(db, Selection{.from = "fblcnty", .where = working_only ? "selected" : "1"},
                                       std::vector<Column>{{"County Code", "cnty_code", 12},
                                                           {"County Name", "cnty_name", 30},
                                                           {"Selected", "selected", 12}});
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
