#pragma once

#include "benchmark/judging.h"
#include "records/installation.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

/// Defines a case and its target, the members of a Target: KORVANE_BENCHMARK(backup, .ratio = 2, .mb = 300). Its
/// body gets `state` and calls measure() once. A body that throws fails the case (guarded()).
#define KORVANE_BENCHMARK(name, ...)                                                                                   \
    static void name##_body(benchmark::State& state);                                                                  \
    static void name(benchmark::State& state)                                                                          \
    {                                                                                                                  \
        ::korvane::bench::guarded(state, name##_body);                                                                 \
    }                                                                                                                  \
    KORVANE_TARGET(name, __VA_ARGS__);                                                                                 \
    BENCHMARK(name)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);                                    \
    static void name##_body(benchmark::State& state)

/// Gives a case that is defined otherwise its name and target.
#define KORVANE_TARGET(name, ...)                                                                                      \
    [[maybe_unused]] static const bool name##_target = ::korvane::bench::add_case(#name, {__VA_ARGS__})

namespace korvane::bench {

/// Names a case and its target. Returns true, for a static.
bool add_case(const char* name, const Target& target);

/// Runs a case's body, and fails the case if it throws, or if an action of it told the user of a failure.
void guarded(benchmark::State& state, void (*body)(benchmark::State&));

/// Runs the cases whose names match `--cases=REGEX` among `arguments` (every case without it), shows each case's
/// verdict beside its figures, and ends with the cases that missed their targets or failed. Returns an ExitStatus.
int run_cases(int argc, char** argv);

struct Measurement {
    std::function<void()> work;
    std::function<void()> floor;         ///< The least that the same job could cost, if there is such a thing.
    std::function<void()> prepare;       ///< Run before each round of either, and not timed.
    std::function<void()> prepare_floor; ///< Run before each round of the floor instead of `prepare`, if given.
    /// The peak memory in MB of work that another process does, after a round; this process's if not given.
    std::function<double()> peak;
    int rounds = 5;
};

/// The most resident memory that the process `pid` has held, in MB.
double peak_megabytes(qint64 pid);

/// Rounds for a case that takes some seconds, of which a median still needs three.
constexpr int long_rounds = 3;

/// Runs the rounds, each of the work and then of its floor, and reports the median time of the work and of its floor,
/// the median of the rounds' ratios, and the peak memory. Since a round's work and floor run side by side, a machine
/// that slows down or speeds up over the case leaves the ratio as it is.
void measure(benchmark::State& state, const Measurement& measurement);

/// The folder of the large installation. Cases leave it as it is.
QString large_folder();

/// Answers Yes and OK to everything, and cancels whatever wants a text. A failure that it is told of fails the case
/// that runs (guarded()), since the time of a failed action means nothing.
struct AgreeablePrompts : Prompts {
    void message(const QString& text, const QString& title, Severity severity) override;
    Answer ask(const Question& question) override;
    std::optional<QString> input(const QString&, const QString&, const QString&) override { return {}; }
    void notice(const QString&) override {}
    std::optional<QString> folder(const QString&, const QString&) override { return {}; }
    std::optional<QString> picture_file(const QString&) override { return {}; }
    std::optional<QString> file(const QString&, const QString&) override { return {}; }
    bool choose_printer(QPrinter&) override { return false; }
};

struct BenchSurroundings {
    QTemporaryDir scratch;
    Clock real_clock;
    Desktop real_desktop;
    Disk real_disk;
    AgreeablePrompts user;
};

/// The large installation, opened; or for a case that writes, a copy of it with its folders in `scratch`.
class LargeInstallation : public BenchSurroundings, public Installation {
public:
    enum Use { read, write };

    explicit LargeInstallation(Use use = read);
};

/// Shows `widget` at 1024x768 and returns when it is painted.
void show_painted(QWidget& widget);

} // namespace korvane::bench
