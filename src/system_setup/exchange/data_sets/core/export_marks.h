#pragma once

#include "database/rows.h"

// The mark `sel_exp` of the counties whose records go into a full data set.

namespace korvane {

enum class ShownCounties { all, marked, working };

std::unique_ptr<Rows> export_county_rows(Database& db, ShownCounties shown);
/// `key` is that of a row of export_county_rows().
void set_export_mark(Database& db, qint64 key, bool marked);
/// Clears the marks of the working counties. False if there is no working county.
bool unmark_working_counties(Database& db);

} // namespace korvane
