/*
 * Measures how many rows a second the DBF writer and reader handle, on a table of a million rows.
 * These cases use the benchmark library's own loop and repetitions instead of measure(), and so
 * register their targets and call guarded() themselves. The reading case writes its table before
 * the timed loop.
 */
#include "benchmark/harness.h"
#include "formats/dbf_reader.h"
#include "formats/dbf_writer.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace korvane {
namespace {

constexpr int rows = 1'000'000;

/// Rows of 400 bytes in 20 fields, mixed as in a table of orders.
void write_table(const QString& path)
{
    std::vector<DbfField> fields;
    QVariantList row;
    const auto add_fields = [&](int count, char type, int width, int decimals, const QVariant& value) {
        for (int added = 0; added < count; ++added) {
            // Named by position, f0 to f19, so that no two fields share a name.
            fields.push_back({QString("f%1").arg(fields.size()), type, width, decimals});
            row.append(value);
        }
    };
    // The widths add up to 14 + 7 + 70 + 80 + 200 + 24 + 4 = 399 bytes, and the deletion mark that
    // the format puts before each row makes 400.
    add_fields(2, 'N', 7, 0, 12345);
    add_fields(1, 'N', 7, 2, 41.25);
    add_fields(7, 'C', 10, 0, "1001260042");
    add_fields(2, 'C', 40, 0, "Café on the Lake");
    add_fields(1, 'C', 200, 0, QString("Keep cold food at 41 degrees or below. ").repeated(4));
    add_fields(3, 'D', 8, 0, QDate(2024, 5, 17));
    add_fields(4, 'L', 1, 0, true);

    Disk disk;
    DbfWriter writer(disk, path, fields, DbfLevel::own);
    for (int number = 0; number < rows; ++number) {
        // Only the first value changes, which keeps the cost of making up rows out of the writer's
        // figure.
        row[0] = number;
        writer.add(row);
    }
    writer.commit();
}

void write_rows(benchmark::State& state)
{
    const QTemporaryDir folder;
    for (auto _ : state)
        write_table(folder.filePath("rows.dbf"));
    // Counts rows and not tables: two iterations make 2,000,000 items, from which the library
    // works out the rate.
    state.SetItemsProcessed(state.iterations() * rows);
}

void read_rows(benchmark::State& state)
{
    const QTemporaryDir folder;
    write_table(folder.filePath("rows.dbf"));
    for (auto _ : state) {
        // The reader is opened anew in each iteration, so its opening counts. DoNotOptimize keeps
        // the compiler from dropping a row that nothing uses.
        for (DbfReader reader(folder.filePath("rows.dbf")); reader.next();)
            benchmark::DoNotOptimize(reader.row());
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

void dbf_write(benchmark::State& state)
{
    bench::guarded(state, write_rows);
}

void dbf_read(benchmark::State& state)
{
    bench::guarded(state, read_rows);
}

KORVANE_TARGET(dbf_write, .rate = 300'000);
KORVANE_TARGET(dbf_read, .rate = 300'000);
// Real time includes waiting for the disk, which processor time would leave out of the rate.
BENCHMARK(dbf_write)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(dbf_read)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
} // namespace korvane
