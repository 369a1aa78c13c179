#include "benchmark/harness.h"

#include "platform/paths.h"
#include "widgets/application.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <malloc.h>
#include <unistd.h>

namespace korvane::bench {
namespace {

double seconds_of(const std::function<void()>& prepare, const std::function<void()>& work)
{
    if (prepare)
        prepare();
    ::sync(); // what earlier work left for the disk to write is not this one's to wait for
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e9;
}

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void forget_peak_memory()
{
    malloc_trim(0);
    QFile file("/proc/self/clear_refs");
    if (file.open(QIODevice::WriteOnly))
        file.write("5");
}

double peak_megabytes()
{
    return QRegularExpression(R"(VmHWM:\s*(\d+))").match(read_file("/proc/self/status")).captured(1).toDouble() / 1024;
}

QString copied_to(const QString& folder)
{
    const QString tables = Installation::tables_folder_of(folder);
    make_folder(tables);
    Disk disk;
    copy_file(disk, path_below(Installation::tables_folder_of(large_folder()), {Database::file_name}),
              path_below(tables, {Database::file_name}));
    return folder;
}

} // namespace

void measure(benchmark::State& state, const Measurement& measurement)
{
    for ([[maybe_unused]] auto once : state) {
        forget_peak_memory();
        std::vector<double> times, floors, ratios;
        double peak = 0;
        for (int round = 0; round < measurement.rounds; ++round) {
            times.push_back(seconds_of(measurement.prepare, measurement.work));
            peak = std::max(peak, peak_megabytes());
            if (!measurement.floor)
                continue;
            floors.push_back(seconds_of(measurement.prepare_floor ? measurement.prepare_floor : measurement.prepare,
                                        measurement.floor));
            ratios.push_back(times.back() / floors.back());
            forget_peak_memory(); // the floor's is not the work's
        }
        state.SetIterationTime(median(times));
        state.counters["peak_MB"] = std::round(peak);
        state.counters["rounds"] = measurement.rounds;
        if (measurement.floor) {
            state.counters["floor_ms"] = median(floors) * 1000;
            state.counters["ratio"] = median(ratios);
        }
    }
}

QString large_folder()
{
    return QCoreApplication::arguments().value(1);
}

void AgreeablePrompts::message(const QString& text, const QString&, Severity severity)
{
    if (severity == Severity::critical)
        qFatal("%s", qPrintable(text)); // the time of a failed action means nothing
}

Answer AgreeablePrompts::ask(const Question& question)
{
    return question.buttons == Buttons::ok_cancel ? Answer::ok : Answer::yes;
}

LargeInstallation::LargeInstallation(Use use)
    : Installation(use == write ? copied_to(scratch.path()) : large_folder(),
                   {real_clock, real_desktop, real_disk, user})
{
    if (use == read)
        return;
    for (const char* field : {"pdf_dir", "pdf_updir", "backup_dir", "upload", "download"}) {
        make_folder(scratch.filePath(field));
        update_setup(db(), {{field, scratch.filePath(field)}});
    }
}

void show_painted(QWidget& widget)
{
    widget.resize(1024, 768);
    widget.show();
    QCoreApplication::processEvents();
}

} // namespace korvane::bench

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const korvane::Application application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
