#include "system_setup/maintenance/core/duplicate_order_fix.h"

#include "database/integrity.h"
#include "system_setup/maintenance/core/repair.h"

namespace korvane {
namespace {

/// Rows are looked through in batches, so that the work can report between them.
constexpr qint64 batch_size = 10'000;

void fix_profile(Database& db)
{
    db.execute("DELETE FROM selected_estab WHERE rowid NOT IN"
               " (SELECT min(rowid) FROM selected_estab WHERE selected AND trim(estab) <> '' GROUP BY estab)");
    db.execute("UPDATE selected_estab SET city = '', county = '' WHERE city <> '' OR county <> ''");
}

/// SQL: an earlier row of the table equals the row `this` in everything but the order text.
QString repeats_earlier_row(const Table& details)
{
    QStringList alike{"earlier.rptnumber = this.rptnumber", "earlier.rowid < this.rowid"};
    for (const Field& field : details.fields) {
        // The plus sign keeps SQLite from choosing any index but that of the report number.
        if (field.name != u"ord_desc" && field.name != u"rptnumber")
            alike << QString("+earlier.%1 IS this.%1").arg(quoted(field.name));
    }
    return QString("EXISTS (SELECT 1 FROM %1 earlier WHERE %2)").arg(details.name, alike.join(" AND "));
}

void remove_orphans_and_repeats(Database& db, const Table& details, const Kind& kind, const std::function<void()>& tick)
{
    Query remove = db.prepare(QString("DELETE FROM %1 AS this WHERE rowid BETWEEN ? AND ? AND"
                                      " (NOT EXISTS (SELECT 1 FROM %2 WHERE rptnumber = this.rptnumber) OR %3)")
                                  .arg(details.name, kind.header_table, repeats_earlier_row(details)));
    const QString next_row = QString("SELECT rowid FROM %1 WHERE rowid > ? ORDER BY rowid").arg(details.name);
    for (qint64 last = 0; const auto first = db.first<qint64>(next_row, {last});) {
        last = *first + batch_size;
        remove.run({*first, last});
        tick();
    }
}

} // namespace

void duplicate_order_fix(Database& db, const Progress& progress)
{
    const auto fix = [&] {
        db.lift_row_hook();
        fix_profile(db);
        for (const Kind& kind : kinds()) {
            const auto tick = [&] { progress(kind.number() - 1, std::ssize(kinds())); };
            for (const QString& name : kind.detail_tables())
                remove_orphans_and_repeats(db, table(name), kind, tick);
            rebuild_order_texts(db, kind, [&](qint64, qint64) { tick(); });
        }
    };
    db.exclusively([&] {
        db.transaction(fix);
        require_sound(db.path(), "The duplicate records were removed");
    });
    progress(1, 1);
}

} // namespace korvane
