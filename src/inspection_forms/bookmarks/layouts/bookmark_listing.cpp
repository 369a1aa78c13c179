/*
 * Lists a kind's bookmarked orders by order number. The columns are settled first and then drive
 * the reading of each order's cells, which keeps headings and values in step.
 */
#include "inspection_forms/bookmarks/layouts/bookmark_listing.h"

#include "inspection_forms/bookmarks/core/bookmarks.h"
#include "printing/listing.h"

namespace korvane {

Document bookmark_listing(Installation& site, const Kind& kind)
{
    std::vector<Column> columns = {{"Order Number", "order_num", 18},
                                   {"Bookmark", "book_desc", 22},
                                   {"Category", "categ_desc", 22},
                                   {"Order", "desc", 46}};
    // Goes in second, after the order number.
    if (kind.is(KindId::food))
        columns.insert(columns.begin() + 1, {"Priority", "tier", 7});

    std::vector<QVariantList> values;
    for (CatalogueOrder& order : catalogue_by_number(site.db(), kind)) {
        if (!order.bookmark)
            continue;
        const FieldRefs fields = order.fields();
        QVariantList& cells = values.emplace_back();
        // Each expression must name a field of the order, as it is looked up by that name.
        for (const Column& column : columns)
            cells << field_of(fields, column.expression).get();
    }
    // The columns are moved away only here, after the loop has finished reading them.
    ValueRows rows(std::move(columns), std::move(values));
    return listing(site, {"Bookmarked Orders", {kind.name}}, rows, "Total bookmarks:");
}

} // namespace korvane
