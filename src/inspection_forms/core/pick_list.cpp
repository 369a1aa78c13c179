/*
 * Reads and extends the lists of items kept in database tables, each described by its table, sort
 * order and input texts.
 */
#include "inspection_forms/core/pick_list.h"

namespace korvane {

std::vector<PickList::Item> PickList::items(Database& db) const
{
    return db.all<Item>(QString("SELECT rowid, item_desc FROM %1 ORDER BY %2").arg(table, order));
}

// Nothing is stored if the answer is missing, blank, "Canceled" or the unchanged default.
std::optional<PickList::Item> PickList::add_item(Installation& site) const
{
    constexpr int patience_seconds = 10;
    const QString answer =
        site.prompts().timed_input("Type Item Here:", new_item_title, new_item_default, patience_seconds).value_or("");
    if (QStringList{"", "Canceled", new_item_default}.contains(answer.trimmed()))
        return std::nullopt;

    // The field `table` hides the function of that name, hence the qualifier.
    Item item{.item_desc = korvane::table(table).field("item_desc").fitted(answer).toString()};
    item.rowid = site.db().insert(table, item);
    return item;
}

PickList san_items()
{
    return {"san_items", "rowid", "New Sanitizer Item", "Item Name"};
}

// The order goes into the SQL as it stands, so it may be an expression.
PickList temp_items()
{
    return {"temp_items", "fold(item_desc)", "New Temperature Item", "New Item"};
}

} // namespace korvane
