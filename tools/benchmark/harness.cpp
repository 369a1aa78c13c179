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

namespace {

std::map<std::string, Target>& cases()
{
    static std::map<std::string, Target> named;
    return named;
}

QString figure(double value)
{
    // Three figures below a hundred, and whole numbers above: 58.7 ms, 301 ms, 288,844 rows/s.
    return value < 100 ? QLocale(QLocale::English).toString(value, 'g', 3)
                       : QLocale(QLocale::English).toString(value, 'f', 0);
}

QStringList bounds(const Target& target)
{
    QStringList texts;
    if (target.ms > 0)
        texts << (target.ms >= 1000 ? QString("< %1 s").arg(figure(target.ms / 1000))
                                    : QString("< %1 ms").arg(target.ms));
    if (target.ratio > 0)
        texts << QString("≤ %1x floor").arg(figure(target.ratio));
    if (target.mb > 0)
        texts << QString("< %1 MB").arg(target.mb);
    if (target.rate > 0)
        texts << QString("≥ %1 rows/s").arg(figure(target.rate));
    return texts;
}

/// Shows beside each case's figures whether it met its target, and ends the run with those that did not.
class JudgingReporter : public benchmark::ConsoleReporter {
public:
    JudgingReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        std::vector<Run> judged = runs;
        for (Run& run : judged) {
            const auto found = cases().find(run.run_name.function_name);
            if (found == cases().end() || bounds(found->second).isEmpty())
                continue;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            const QStringList missed = misses(run, found->second);
            const QString verdict =
                QString("target %1: %2").arg(bounds(found->second).join(", "), missed.isEmpty() ? "met" : "missed");
            run.report_label += (run.report_label.empty() ? "" : " ") + verdict.toStdString();
            if (!missed.isEmpty())
                missed_ << QString("%1: %2").arg(QString::fromStdString(found->first), missed.join(", "));
            ++judged_;
        }
        ConsoleReporter::ReportRuns(judged);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::ostream& out = GetOutputStream();
        if (missed_.isEmpty()) {
            out << (judged_ == 1 ? QString("The case with a target met it.\n")
                                 : QString("All %1 cases with a target met it.\n").arg(judged_))
                       .toStdString();
            return;
        }
        out << QString("%1 of the %2 cases with a target missed it:\n").arg(missed_.size()).arg(judged_).toStdString();
        for (const QString& miss : missed_)
            out << "  " << miss.toStdString() << '\n';
    }

private:
    static QStringList misses(const Run& run, const Target& target)
    {
        if (run.error_occurred)
            return {QString("failed: %1").arg(QString::fromStdString(run.error_message))};
        const auto counter = [&](const char* name) {
            const auto found = run.counters.find(name);
            return found == run.counters.end() ? std::optional<double>() : std::optional<double>(found->second.value);
        };
        QStringList missed;
        const double ms = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1000;
        if (target.ms > 0 && ms >= target.ms)
            missed << QString("took %1 ms, not %2").arg(figure(ms), bounds({.ms = target.ms})[0]);
        if (target.ratio > 0 && counter("ratio").value_or(INFINITY) > target.ratio)
            missed << QString("took %1 times its floor").arg(figure(counter("ratio").value_or(INFINITY)));
        if (target.mb > 0 && counter("peak_MB").value_or(INFINITY) >= target.mb)
            missed << QString("took %1 MB").arg(figure(counter("peak_MB").value_or(INFINITY)));
        if (target.rate > 0 && counter("items_per_second").value_or(0) < target.rate)
            missed << QString("ran at %1 rows/s").arg(figure(counter("items_per_second").value_or(0)));
        return missed;
    }

    QStringList missed_;
    int judged_ = 0;
};

} // namespace

bool add_case(const char* name, const Target& target)
{
    cases()[name] = target;
    return true;
}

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
            return 2;
        }
        QStringList names;
        for (const auto& [name, target] : cases()) {
            if (pattern.match(QString::fromStdString(name)).hasMatch())
                names << QString::fromStdString(name);
        }
        if (names.isEmpty()) {
            std::cerr << "No case's name matches " << argument.substr(option.size()) << ".\n";
            return 2;
        }
        argument = "--benchmark_filter=^(" + names.join(u'|').toStdString() + ")(/|$)";
    }
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    int count = int(pointers.size());
    pointers.push_back(nullptr);

    benchmark::Initialize(&count, pointers.data());
    const Application application(count, pointers.data());
    JudgingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace korvane::bench

int main(int argc, char** argv)
{
    return korvane::bench::run_cases(argc, argv);
}
