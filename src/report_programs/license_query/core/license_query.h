#pragma once

#include "database/rows.h"
#include "records/setup.h"

namespace korvane {

/// Which licensed establishments to find. An empty list does not restrict.
struct LicenseCriteria {
    QStringList counties;   ///< Whole names.
    QStringList cities;     ///< Whole names, in any letter case.
    QStringList categories; ///< The beginnings of entries of category_choices().
    bool profile_only = false;
};

/// Every name that the criteria can hold, in the order in which they are offered.
LicenseCriteria license_choices(Database& db, const Setup& setup);

/// The establishments that meet the criteria, each once, by county, city and name. One without a category or a known
/// county is never found. The columns are those of `licenz` and `cnty_name`.
Selection license_query(const Setup& setup, const LicenseCriteria& criteria);
/// The columns of the workbook `curLicense_Query`, under their field names.
std::vector<Column> license_query_fields();

/// The criteria as lines for a report's heading.
QStringList describe(const LicenseCriteria& criteria);

} // namespace korvane
