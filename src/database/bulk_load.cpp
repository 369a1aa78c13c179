/*
 * Swaps the index upkeep of a bulk insert for one rebuild at the end. Dropping, loading and
 * rebuilding share one transaction, so a throw from `work` brings the old indexes back too.
 */
#include "database/bulk_load.h"

namespace korvane {

void bulk_load(Database& db, const Table& table, const std::function<void()>& work, const Progress& indexing)
{
    std::vector<Tag> indexes = table.indexes();
    std::erase_if(indexes, [](const Tag& tag) { return tag.primary; });
    db.transaction([&] {
        for (const Tag& tag : indexes)
            db.execute("DROP INDEX IF EXISTS " + quoted(table.index_name(tag)));
        work();
        // Three indexes report 1, 2 and 3 of 3.
        for (qint64 built = 0; const Tag& tag : indexes) {
            db.execute(table.create_index_sql(tag));
            indexing(++built, std::ssize(indexes));
        }
    });
}

} // namespace korvane
