/*
 * Reads and changes the counties' `sel_exp` marks in `fblcnty`.
 */
#include "system_setup/exchange/data_sets/core/export_marks.h"

#include "system_setup/controls/core/working_counties.h"

namespace korvane {

std::unique_ptr<Rows> export_county_rows(Database& db, ShownCounties shown)
{
    const char* where = shown == ShownCounties::marked ? "sel_exp" : shown == ShownCounties::working ? "selected" : "1";
    return marked_county_rows(db, "sel_exp", where);
}

void set_export_mark(Database& db, qint64 key, bool marked)
{
    db.update("fblcnty", {{"sel_exp", marked}}, "rowid = ?", {key});
}

bool unmark_working_counties(Database& db)
{
    // SQLite counts each row matched, even one whose mark was clear already, so false means that
    // no county is `selected`.
    return db.update("fblcnty", {{"sel_exp", false}}, "selected") > 0;
}

} // namespace korvane
