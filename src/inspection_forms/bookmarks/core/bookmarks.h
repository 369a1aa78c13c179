#pragma once

#include "records/catalogue.h"

namespace korvane {

struct Category {
    QString categ, desc;

    KORVANE_FIELDS(categ, desc)
};

Catalogue catalogue_by_number(Database& db, const Kind& kind);
/// The places in `catalogue` of its orders, in the order in which they are stored.
std::vector<int> stored_sequence(const Catalogue& catalogue);
std::vector<Category> categories_by_code(Database& db, const Kind& kind);

/// Stores a food order's priority.
void store_priority(Database& db, const CatalogueOrder& order);

} // namespace korvane
