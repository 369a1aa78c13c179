/*
 * Times the long maintenance jobs, and the opening of the setup screen. The jobs change the
 * database or write beside it, so each asks for a writable installation. The backup and the index
 * rebuild are held against a floor that does the bare work, while the two repairs have their
 * damage done again before every round.
 */
#include "benchmark/harness.h"
#include "platform/paths.h"
#include "system_setup/backup/core/backup.h"
#include "system_setup/maintenance/core/duplicate_order_fix.h"
#include "system_setup/maintenance/core/reindex.h"
#include "system_setup/maintenance/core/repair.h"
#include "system_setup/setup/ui/setup_screen.h"
#include "widgets/xpprogressbar.h"

namespace korvane::bench {

KORVANE_BENCHMARK(backup, .ratio = 2, .mb = 300)
{
    LargeInstallation site(LargeInstallation::write);
    const QString folder = site.setup().backup_dir;
    const auto copy_and_check = [&] {
        // The copy must bear the name that `Database` looks for in a folder, since the next line
        // opens it there to check it.
        copy_file(site.disk(), site.db().path(), path_below(folder, {Database::file_name}));
        Database(folder).texts("PRAGMA integrity_check");
    };
    // The temporary window lives until the whole call has returned, so its progress stays usable
    // throughout the job.
    measure(state, {.work = [&] { back_up(site, folder, ProgressWindow().progress()); },
                    .floor = copy_and_check,
                    .rounds = long_rounds});
}

KORVANE_BENCHMARK(index_rebuild, .ratio = 1.5, .mb = 300)
{
    LargeInstallation site(LargeInstallation::write);
    Database& db = site.db();
    const auto for_each_index = [&](const std::function<QString(const Table&, const Tag&)>& sql) {
        // One transaction around all the statements, since SQLite would otherwise commit after
        // each of them.
        db.transaction([&] {
            for (const Table& table : tables()) {
                for (const Tag& tag : table.indexes())
                    db.execute(sql(table, tag));
            }
        });
    };
    // The rebuild is timed with its removal of the old indexes, the floor without.
    const auto drop_indexes = [&] {
        for_each_index([](const Table& table, const Tag& tag) { return "DROP INDEX " + table.index_name(tag); });
    };
    measure(state, {.work = [&] { reindex(db, ProgressWindow().progress()); },
                    .floor = [&] { for_each_index(&Table::create_index_sql); },
                    .prepare_floor = drop_indexes,
                    .rounds = long_rounds});
}

KORVANE_BENCHMARK(repair_of_every_food_order_text, .ms = 30'000, .mb = 300)
{
    LargeInstallation site(LargeInstallation::write);
    // Repeated before each round, or the later rounds would time a repair of texts already put
    // right.
    measure(state, {.work = [&] { repair_database(site.db(), ProgressWindow().progress()); },
                    .prepare = [&] { site.db().execute("UPDATE food_det SET ord_desc = upper(ord_desc)"); },
                    .rounds = long_rounds});
}

KORVANE_BENCHMARK(duplicate_fix_of_one_food_order_in_20, .ms = 30'000, .mb = 300)
{
    LargeInstallation site(LargeInstallation::write);
    // Copies each order whose rowid is divisible by 20: of 100,000 orders numbered without gaps,
    // 5,000 are doubled. Each round needs new copies, because the fix is there to take them away.
    const auto repeat = [&] { site.db().execute("INSERT INTO food_det SELECT * FROM food_det WHERE rowid % 20 = 0"); };
    measure(state, {.work = [&] { duplicate_order_fix(site.db(), ProgressWindow().progress()); },
                    .prepare = repeat,
                    .rounds = long_rounds});
}

KORVANE_BENCHMARK(system_setup_opens)
{
    LargeInstallation site;
    measure(state, {.work = [&] {
                SetupScreen screen(site);
                show_painted(screen);
            }});
}

} // namespace korvane::bench
