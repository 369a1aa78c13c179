/*
 * Reads a kind's standard orders and category texts, and keeps the bookmarks that users set on
 * orders. The kind supplies the table names, so one set of queries serves every kind.
 */
#include "records/catalogue.h"

namespace korvane {

Catalogue load_catalogue(Database& db, const Kind& kind)
{
    // The left join keeps an order whose category is not in the category table; has_category then
    // tells it from one whose category has a blank text.
    return db.all<CatalogueOrder>(
        QString("SELECT o.rowid, o.*, c.rowid IS NOT NULL AS has_category, c.desc AS categ_desc, c.wt"
                " FROM %1 o LEFT JOIN %2 c USING (categ) ORDER BY o.%3")
            .arg(kind.catalogue_table, kind.category_table, kind.is(KindId::food) ? "order_num" : "rowid"));
}

QStringList category_texts(Database& db, const Kind& kind)
{
    return db.texts("SELECT \"desc\" FROM " + kind.category_table + " ORDER BY rowid");
}

void store_bookmark(Database& db, const Kind& kind, const CatalogueOrder& order)
{
    // The row is found by rowid alone, so the order must have been loaded from this same kind's
    // catalogue.
    db.update(kind.catalogue_table, {{"bookmark", order.bookmark}, {"book_desc", order.book_desc}}, "rowid = ?",
              {order.rowid});
}

bool accept_bookmark_caption(Prompts& prompts, const QString& text)
{
    const auto lacks = [&](QChar mark, const QString& refusal) {
        if (text.contains(mark))
            prompts.message(refusal, "Bookmark Error", Severity::critical);
        return !text.contains(mark);
    };
    // Both checks run before their results are joined, so a caption with both marks brings both
    // messages.
    const bool no_apostrophe = lacks(u'\'', "You cannot use apostrophes in a bookmark description");
    const bool no_quotation_mark = lacks(u'"', "You cannot use quotation marks in a bookmark description");
    return no_apostrophe && no_quotation_mark;
}

} // namespace korvane
