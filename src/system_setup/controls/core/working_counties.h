#pragma once

#include "database/rows.h"

namespace korvane {

/// The counties that meet `where` in stored order, with their code, name and the field `mark`.
std::unique_ptr<Rows> marked_county_rows(Database& db, const QString& mark, const QString& where);
/// With the mark `selected` of a working county.
std::unique_ptr<Rows> county_rows(Database& db, bool working_only);
/// `key` is that of a row of county_rows().
void set_working_county(Database& db, qint64 key, bool selected);
void set_all_working_counties(Database& db, bool selected);

} // namespace korvane
