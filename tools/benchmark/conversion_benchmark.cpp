/*
 * Times the copying of an old database into a new one. The case first writes the large
 * installation's rows as DBF tables into a scratch folder, one for each conversion step except the
 * pool operators', and then measures copy_old_database() reading from there. The tables are
 * written once, outside the timing, while each round gets a new database, so that no round finds
 * the rows of the one before.
 */
#include "benchmark/harness.h"
#include "companion_programs/conversion/core/copy_steps.h"
#include "companion_programs/conversion/core/old_database.h"
#include "formats/dbf_writer.h"
#include "platform/paths.h"

namespace korvane::bench {
namespace {

/// Writes the large installation's rows as the previous generation would have held them.
void write_old_table(Installation& site, const QString& folder, const ConversionStep& step)
{
    std::vector<DbfField> fields;
    QStringList columns;
    // Extends both lists together, so that the value at a position in a selected row belongs to
    // the field at that position in the file.
    const auto add = [&](const QString& old_name, const QString& name) {
        const Field& field = table(step.table).field(name);
        // The type's number picks the letter: 0 gives C, 3 gives L, and both 4 and 5 give M. The
        // string has to keep the order of the enumerators.
        fields.push_back({old_name, "CNDLMM"[int(field.type)], field.width, field.decimals});
        columns << quoted(name);
    };
    for (const QString& name : step.fields)
        add(name, name);
    if (step.kind == StepKind::cfp_records) {
        for (const auto& [slot, item] : old_cfp_items()) {
            // The old column is named by slot and the present one by item number in two digits, so
            // item 7 is read from status_07, repeat_07 and cos_07.
            for (const QString prefix : {"status_", "repeat_", "cos_"})
                add(prefix + slot, prefix + QString::number(item).rightJustified(2, u'0'));
        }
    }

    DbfWriter writer(site.disk(), path_below(folder, {step.table + ".dbf"}), fields, DbfLevel::own);
    for (Query rows = site.db().query("SELECT " + columns.join(", ") + " FROM " + step.table); rows.next();)
        writer.add(rows.values());
    writer.commit();
}

} // namespace

KORVANE_BENCHMARK(conversion_of_200000_reports, .ms = 60'000, .mb = 300)
{
    LargeInstallation site;
    const QString folder = site.scratch.path();
    for (const ConversionStep& step : conversion_steps()) {
        if (step.kind != StepKind::pool_operators)
            write_old_table(site, folder, step);
    }
    std::optional<Database> db;
    const auto start_empty = [&] {
        // The database is closed before its file is removed, and opened again only when create()
        // has made the new one with its setup row.
        db.reset();
        QFile::remove(path_below(folder, {Database::file_name}));
        Database::create(folder, [](Database& db) { db.insert("setup", {}); });
        db.emplace(folder);
    };
    measure(state, {.work = [&] { copy_old_database(*db, folder, {}, site.today(), [](const QString&) {}); },
                    .prepare = start_empty,
                    .rounds = long_rounds});
}

} // namespace korvane::bench
