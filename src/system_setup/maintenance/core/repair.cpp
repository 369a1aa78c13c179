/*
 * Trims the catalogue texts, then copies each into the order rows that carry its number, all
 * inside one transaction. The trim comes first because the rebuild compares and copies the
 * catalogue text as it then stands.
 */
#include "system_setup/maintenance/core/repair.h"

namespace korvane {
namespace {

qint64 order_count(Database& db, const Kind& kind)
{
    return db.value<qint64>("SELECT count(*) FROM " + kind.order_table);
}

void order_desc_fix(Database& db)
{
    for (const Kind& kind : kinds())
        db.execute("UPDATE " + kind.catalogue_table + R"( SET "desc" = trim("desc"), desc_search = trim(desc_search))");
}

void detailmemofix(Database& db, const Progress& progress)
{
    qint64 total = 0;
    for (const Kind& kind : kinds())
        total += order_count(db, kind);

    // The counts that each kind's rebuild reports are dropped in favour of one running count. With
    // 3 rows in the first kind and 5 in the second, the second kind starts at 4 of 8.
    qint64 done = 0;
    for (const Kind& kind : kinds())
        rebuild_order_texts(db, kind, [&](qint64, qint64) { progress(++done, total); });
}

} // namespace

void rebuild_order_texts(Database& db, const Kind& kind, const Progress& progress)
{
    QHash<QString, QString> catalogue;
    // If two catalogue numbers are equal once trimmed, the one read later replaces the earlier.
    for (Query orders = db.query(R"(SELECT trim(order_num), "desc" FROM )" + kind.catalogue_table); orders.next();)
        catalogue.insert(orders.text(0), orders.text(1));

    const qint64 total = order_count(db, kind);
    qint64 done = 0;
    Query rewrite = db.prepare("UPDATE " + kind.order_table + " SET ord_desc = ? WHERE rowid = ?");
    for (Query rows = db.query("SELECT rowid, trim(order_num), ord_desc FROM " + kind.order_table); rows.next();) {
        // A row that already holds the catalogue's text is not written again, but it still counts
        // as progress.
        const auto text = catalogue.constFind(rows.text(1));
        if (text != catalogue.cend() && *text != rows.text(2))
            rewrite.run({*text, rows.integer(0)});
        progress(++done, total);
    }
}

void repair_database(Database& db, const Progress& progress)
{
    db.transaction([&] {
        db.lift_row_hook();
        order_desc_fix(db);
        detailmemofix(db, progress);
    });
}

} // namespace korvane
