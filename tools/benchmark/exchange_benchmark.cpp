#include "app_shell/core/kept_lists.h"
#include "benchmark/harness.h"
#include "new_installation/sample.h"
#include "system_setup/exchange/data_sets/core/set_merge.h"
#include "system_setup/exchange/data_sets/core/set_writer.h"
#include "system_setup/exchange/transfer/core/file_transfer.h"

#include <QProcess>

namespace korvane::bench {
namespace {

/// Has the sqlite3 shell run `command`, in which %1 is the table's name, for each table of a full set.
void shell_for_each_table(const QString& database, const QString& folder, const QString& command)
{
    QString script = ".mode csv\nBEGIN;\n";
    for (const QString& name : imported_tables(ImportScope::all))
        script += command.arg(name) + u'\n';

    QProcess shell;
    shell.setWorkingDirectory(folder);
    shell.start("sqlite3", {"-bail", database});
    shell.write((script + "COMMIT;\n").toUtf8());
    shell.closeWriteChannel();
    if (!shell.waitForFinished(-1) || shell.exitCode() != 0)
        throw Failure("sqlite3: " + QString::fromLocal8Bit(shell.readAllStandardError()));
}

/// The large installation with every county marked, exported into its scratch folder.
struct Exporter : LargeInstallation {
    Exporter() : LargeInstallation(write) { db().execute("UPDATE fblcnty SET sel_exp = 1"); }

    void write_set() { write_data_set(*this, SetType::full, scratch.path()); }
    void write_csv() { shell_for_each_table(db().path(), scratch.path(), ".once %1.csv\nSELECT * FROM %1;"); }
};

} // namespace

KORVANE_BENCHMARK(exchange_full_export, .ratio = 3, .mb = 300)
{
    Exporter site;
    measure(state, {.work = [&] { site.write_set(); }, .floor = [&] { site.write_csv(); }, .rounds = long_rounds});
}

KORVANE_BENCHMARK(exchange_full_import, .ratio = 3, .mb = 300)
{
    Exporter site;
    site.write_set();
    site.write_csv();

    std::optional<QTemporaryDir> target;
    const auto start_empty = [&] { Database::create(target.emplace().path(), [](Database&) {}); };
    const auto import_set = [&] {
        Database db(target->path());
        merge_data_set(db, site.scratch.path(), ImportScope::all);
    };
    const auto import_csv = [&] {
        shell_for_each_table(target->filePath(Database::file_name), site.scratch.path(), ".import %1.csv %1");
    };
    measure(state, {.work = import_set, .floor = import_csv, .prepare = start_empty, .rounds = long_rounds});
}

KORVANE_BENCHMARK(exchange_transfer_of_25000_licences, .ms = 5'000)
{
    // A transfer marks what it sent, and the next would send nothing: each round has a copy of its own.
    std::optional<LargeInstallation> site;
    std::optional<KeptLists> lists; // as in the program, where the main screen's lists follow every change
    const auto fresh_copy = [&] {
        lists.reset();
        site.reset();
        site.emplace(LargeInstallation::write);
        lists.emplace(*site);
        write_central_office_files(site->db(), site->today());
    };
    measure(state, {.work = [&] { file_transfer(*site); }, .prepare = fresh_copy, .rounds = long_rounds});
}

} // namespace korvane::bench
