/*
 * Runs the benchmark cases and times their rounds. Cases register their targets with add_case()
 * during static initialization; run_cases() then turns the command line into a filter for the
 * benchmark library and lets a JudgingReporter compare the results with those targets. guarded()
 * runs a case's body and turns an exception, or a critical message given to AgreeablePrompts, into
 * a failed case. Within a body, measure() does the rounds itself and hands the library a single
 * median time. LargeInstallation supplies the data, from the shared folder or a copy.
 */
#include "benchmark/harness.h"

#include "platform/paths.h"
#include "widgets/application.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QRegularExpression>
#include <iostream>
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

// Takes a copy, so the caller's values keep their order. 5, 1, 3 gives 3, and 4, 1, 3, 2 gives (2
// + 3) / 2 = 2.5. There must be at least one value, or the index middle - 1 would wrap around.
double median(std::vector<double> values)
{
    std::ranges::sort(values);
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void forget_peak_memory()
{
    // Hands freed heap back to the system first, since the new peak starts from what is resident
    // at that moment.
    malloc_trim(0);
    QFile file("/proc/self/clear_refs");
    // Writing 5 sets VmHWM back to the present resident size. If the file cannot be opened, the
    // peak goes on counting from earlier work.
    if (file.open(QIODevice::WriteOnly))
        file.write("5");
}

/// The most resident memory that a process has held, in MB, from its status file in /proc.
double peak_in(const QString& status_file)
{
    // The kernel gives the figure in kB: 307200 becomes 300. Without a match the capture is empty
    // and the result 0.
    return QRegularExpression(R"(VmHWM:\s*(\d+))").match(read_file(status_file)).captured(1).toDouble() / 1024;
}

// Copies the database file alone, and returns `folder` so that the call can stand in a
// constructor's initializer list.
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
    // The library passes here once for a case with Iterations(1); the repetition is in the rounds
    // below.
    for ([[maybe_unused]] auto once : state) {
        forget_peak_memory();
        std::vector<double> times, floors, ratios;
        double peak = 0;
        for (int round = 0; round < measurement.rounds; ++round) {
            times.push_back(seconds_of(measurement.prepare, measurement.work));
            // Read before the floor runs, so the floor has no part in it. What the preparation
            // used does count, as the peak was last reset before it.
            peak = std::max(peak, measurement.peak ? measurement.peak() : peak_in("/proc/self/status"));
            if (!measurement.floor)
                continue;
            floors.push_back(seconds_of(measurement.prepare_floor ? measurement.prepare_floor : measurement.prepare,
                                        measurement.floor));
            // Compared within the round: times of 2, 4 and 3 over floors of 1, 2 and 1 give ratios
            // of 2, 2 and 3, and a median of 2.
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

double peak_megabytes(qint64 pid)
{
    return peak_in(QString("/proc/%1/status").arg(pid));
}

QString large_folder()
{
    // Needs the Application, which run_cases() makes after the library has taken its own options
    // out, leaving the folder as the first argument. Without one the result is empty.
    return QCoreApplication::arguments().value(1);
}

namespace {

/// The first failure that the running case was told of. Prompts cannot throw through the actions that use them.
std::optional<QString>& told_failure()
{
    static std::optional<QString> text;
    return text;
}

} // namespace

void AgreeablePrompts::message(const QString& text, const QString&, Severity severity)
{
    // Keeps the first failure, as later ones may only follow from it. Lesser messages do not fail
    // a case.
    if (severity == Severity::critical && !told_failure())
        told_failure() = text;
}

Answer AgreeablePrompts::ask(const Question& question)
{
    return question.buttons == Buttons::ok_cancel ? Answer::ok : Answer::yes;
}

// BenchSurroundings is the first base, so `scratch` and the surroundings exist by the time
// Installation is given them.
LargeInstallation::LargeInstallation(Use use)
    : Installation(use == write ? copied_to(scratch.path()) : large_folder(),
                   {real_clock, real_desktop, real_disk, user})
{
    if (use == read)
        return;
    // The copied setup still names the original's folders. Pointing these five into `scratch`
    // keeps a case's files out of them, and they go when `scratch` does.
    for (const char* field : {"pdf_dir", "pdf_updir", "backup_dir", "upload", "download"}) {
        make_folder(scratch.filePath(field));
        update_setup(db(), {{field, scratch.filePath(field)}});
    }
}

void show_painted(QWidget& widget)
{
    widget.resize(1024, 768);
    widget.show();
    // Handles the events that show() left waiting, the first painting among them, so that it falls
    // within the caller's timing.
    QCoreApplication::processEvents();
}

namespace {

std::map<std::string, Target>& cases()
{
    // Made at first use, because add_case() is called from the static initializers of other source
    // files, whose order is not fixed.
    static std::map<std::string, Target> named;
    return named;
}

} // namespace

bool add_case(const char* name, const Target& target)
{
    cases()[name] = target;
    return true;
}

void guarded(benchmark::State& state, void (*body)(benchmark::State&))
{
    // A failure told during an earlier case must not fail this one.
    told_failure().reset();
    std::string failure;
    try {
        body(state);
    } catch (const std::exception& error) {
        failure = std::string("threw: ") + error.what();
    } catch (...) {
        failure = "threw";
    }
    // An exception takes precedence over a message.
    if (failure.empty() && told_failure())
        failure = "told of a failure: " + told_failure()->toStdString();
    if (!failure.empty())
        state.SkipWithError(failure.c_str());
}

namespace {

void print_usage()
{
    std::cout << "benchmark_korvane INSTALLATION [--cases=REGEX] [--benchmark_...]\n"
                 "Runs the cases whose names match REGEX, or every case, on the large installation that scripts/bench\n"
                 "makes, shows each case's verdict beside its figures, and ends with the cases that missed their\n"
                 "targets or failed. Exit status:\n"
                 "  0  every case ran, and each that has a target met it\n"
                 "  1  a case missed its target, or failed: it threw, or found its own work wrong\n"
                 "  2  nothing ran: no installation, or no case of that name\n"
                 "The options of the benchmark library follow.\n\n";
    benchmark::PrintDefaultHelp();
}

} // namespace

int run_cases(int argc, char** argv)
{
    // The library's names end in what it was told of the case, such as "/iterations:1/manual_time": the pattern is
    // matched against the case's own name, and the library given those names whole.
    std::vector<std::string> arguments(argv, argv + argc);
    for (std::string& argument : arguments) {
        constexpr std::string_view option = "--cases=";
        if (!argument.starts_with(option))
            continue;
        const QRegularExpression pattern(QString::fromStdString(argument.substr(option.size())));
        if (!pattern.isValid()) {
            std::cerr << "The pattern " << argument.substr(option.size()) << " is not a regular expression.\n";
            return not_run;
        }
        QStringList names;
        for (const auto& [name, target] : cases()) {
            if (pattern.match(QString::fromStdString(name)).hasMatch())
                names << QString::fromStdString(name);
        }
        if (names.isEmpty()) {
            std::cerr << "No case's name matches " << argument.substr(option.size()) << ".\n";
            return not_run;
        }
        // `--cases=6a$` becomes `--benchmark_filter=^(county_form_6a)(/|$)`. The ending lets the
        // library's suffixes through but keeps out county_form_6a_of_a_state, which only begins
        // with that name.
        argument = "--benchmark_filter=^(" + names.join(u'|').toStdString() + ")(/|$)";
    }
    // These point into `arguments`, which must stay unchanged for as long as the library and the
    // application use them.
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    int count = int(pointers.size());
    // Added after counting, since argv ends in a null pointer that argc leaves out.
    pointers.push_back(nullptr);

    benchmark::Initialize(&count, pointers.data(), print_usage); // takes out its own options
    const QString folder = count < 2 ? QString() : QString::fromLocal8Bit(pointers[1]);
    // Checked before anything runs, so a wrong folder gives one message and `not_run` instead of a
    // failure in each case.
    if (folder.isEmpty() || !QFile::exists(path_below(Installation::tables_folder_of(folder), {Database::file_name}))) {
        std::cerr << (folder.isEmpty() ? QString("No installation is named.") : "No installation is in " + folder + '.')
                         .toStdString()
                  << " Run benchmark_korvane --help for the usage.\n";
        return not_run;
    }
    // Has to outlive the cases: their widgets need it, and large_folder() reads its arguments.
    const Application application(count, pointers.data());
    JudgingReporter reporter(cases());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.exit_status();
}

} // namespace korvane::bench

int main(int argc, char** argv)
{
    return korvane::bench::run_cases(argc, argv);
}
