#pragma once

#include "database/database.h"
#include "platform/prompts.h"
#include "records/kind.h"

namespace korvane {

/// A standard order of a kind's catalogue, with its category.
struct CatalogueOrder {
    qint64 rowid = 0;
    QString order_num, categ;
    QString desc;        ///< The order's text.
    QString desc_search; ///< What stands for it among search results.
    QString tier;        ///< Food only.
    bool bookmark = false;
    QString book_desc; ///< The bookmark's caption.

    bool has_category = false;
    QString categ_desc;
    int wt = 0;

    KORVANE_FIELDS(rowid, order_num, categ, desc, desc_search, tier, bookmark, book_desc, has_category, categ_desc, wt)
};

using Catalogue = std::vector<CatalogueOrder>;

/// The whole catalogue: the food orders by their numbers, the others as they are stored.
Catalogue load_catalogue(Database& db, const Kind& kind);
/// The texts of the categories, as they are stored.
QStringList category_texts(Database& db, const Kind& kind);

/// Stores the order's bookmark and its caption.
void store_bookmark(Database& db, const Kind& kind, const CatalogueOrder& order);
/// Whether `text` may be a bookmark's caption. If not, the user has been told why.
bool accept_bookmark_caption(Prompts& prompts, const QString& text);

} // namespace korvane
