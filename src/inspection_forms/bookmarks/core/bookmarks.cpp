/*
 * Loads a kind's catalogue and categories in sorted order, and stores a food order's tier.
 */
#include "inspection_forms/bookmarks/core/bookmarks.h"

#include <numeric>

namespace korvane {

Catalogue catalogue_by_number(Database& db, const Kind& kind)
{
    Catalogue catalogue = load_catalogue(db, kind);
    // Being stable, the sort leaves orders with equal numbers as they were loaded.
    std::ranges::stable_sort(catalogue, {}, &CatalogueOrder::order_num);
    return catalogue;
}

std::vector<int> stored_sequence(const Catalogue& catalogue)
{
    std::vector<int> places(catalogue.size());
    std::iota(places.begin(), places.end(), 0);
    // Sorts the places and leaves the catalogue alone: rowids 7, 3, 5 give 1, 2, 0.
    std::ranges::sort(places, {}, [&](int place) { return catalogue[place].rowid; });
    return places;
}

std::vector<Category> categories_by_code(Database& db, const Kind& kind)
{
    return db.all<Category>("SELECT * FROM " + kind.category_table + " ORDER BY categ");
}

void store_priority(Database& db, const CatalogueOrder& order)
{
    // Writes to the food table whatever the order's own kind, so callers must pass food orders
    // only.
    db.update(kind(KindId::food).catalogue_table, {{"tier", order.tier}}, "rowid = ?", {order.rowid});
}

} // namespace korvane
