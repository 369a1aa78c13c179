/*
 * Fills a menu with the bookmarked orders of a kind and passes the chosen one to the caller's
 * function.
 */
#include "inspection_forms/ui/onbookmark.h"

#include "inspection_forms/core/orders.h"
#include "widgets/layouts.h"

namespace korvane {

QMenu* onbookmark(Installation& site, QMenuBar& bar, const Kind& kind,
                  const std::function<void(const CatalogueOrder&)>& show_order)
{
    QMenu* menu = bar.addMenu("&Bookmarks");
    const Catalogue catalogue = load_catalogue(site.db(), kind);
    const std::vector<OrderBranch> bookmarks = bookmark_tree(catalogue, true);
    for (const int place : bookmarks.front().orders) {
        // Each action holds its own copy of the order, because the catalogue ends with this
        // function. The site is held by reference and must outlive the menu.
        menu->addAction(literal(catalogue[place].book_desc), menu, [&site, show_order, order = catalogue[place]] {
            show_order(order);
            site.prompts().notice("You chose " + order.book_desc);
        });
    }
    return menu;
}

} // namespace korvane
