#pragma once

#include "database/rows.h"
#include "records/establishment.h"

namespace korvane {

/// Which establishments a listing covers.
struct ListingChoice {
    Directory directory = Directory::licensed;
    bool inactive = false;
    bool profile_only = true; ///< Only licensed establishments can be left out of the profile.
};

/// What is printed of an establishment, from either directory's table joined with `fblcnty`.
std::vector<Column> directory_columns();

/// A row for each establishment, with its categories and the information that is marked for printing.
QueryRows directory_listing(Database& db, const ListingChoice& choice);
/// A row for each report of any kind, an establishment's newest first.
ValueRows inspection_listing(Database& db, const ListingChoice& choice);

} // namespace korvane
