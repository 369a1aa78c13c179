/*
 * Two support routines: one packs the database and then shows a fixed series of messages, the
 * other loads a DBF file into the food catalogue.
 */
#include "system_setup/maintenance/core/one_off.h"

#include "formats/dbf_reader.h"
#include "platform/paths.h"

namespace korvane {

void clean_up_food(Installation& site)
{
    site.db().exclusively([&] { site.db().pack(); });
    for (const char* checkpoint : {"11", "test1", "test2", "test2a", "test2c", "test3", "test4", "test5"})
        site.prompts().message(checkpoint, {}, Severity::none);
}

void ord(Database& db)
{
    const Table& food_ord = table("food_ord");
    // The number must stay first, since the sort below takes each row's first value as its key.
    const QStringList fields = {"order_num", "bookmark", "book_desc",   "categ",
                                "critical",  "desc",     "desc_search", "rule_num"};

    std::vector<QVariantList> rows;
    for (DbfReader food_ord1(path_below(db.folder(), {"food_ord1.dbf"})); food_ord1.next();) {
        QVariantList& row = rows.emplace_back();
        for (const QString& name : fields)
            row << food_ord.field(name).fitted(food_ord1.value(food_ord1.field(name)));
    }
    // Numbers compare as text, so "10" would come before "9".
    std::ranges::sort(rows, {}, [](const QVariantList& row) { return row.first().toString(); });

    // One transaction for all rows, so an insert that throws leaves none of them behind.
    db.transaction([&] {
        Query insert = db.prepare_insert(food_ord.name, fields);
        for (const QVariantList& row : rows)
            insert.run(row);
    });
}

} // namespace korvane
