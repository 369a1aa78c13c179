#pragma once

#include "records/installation.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

/// Defines a case and its target, the members of a Target: KORVANE_BENCHMARK(backup, .ratio = 2, .mb = 300). Its
/// body gets `state` and calls measure() once.
#define KORVANE_BENCHMARK(name, ...)                                                                                   \
    static void name(benchmark::State& state);                                                                         \
    KORVANE_TARGET(name, __VA_ARGS__);                                                                                 \
    BENCHMARK(name)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);                                    \
    static void name(benchmark::State& state)

/// Gives a case that is defined otherwise its name and target.
#define KORVANE_TARGET(name, ...)                                                                                      \
    [[maybe_unused]] static const bool name##_target = ::korvane::bench::add_case(#name, {__VA_ARGS__})

namespace korvane::bench {

/// What a case must show to meet its target; a bound left at 0 is none. A case without any is measured so that a
/// change which slows it shows.
struct Target {
    double ms = 0;    ///< The median time is below this.
    double ratio = 0; ///< The median of the rounds' ratios of time over floor is at most this.
    double mb = 0;    ///< The peak memory is below this.
    double rate = 0;  ///< At least this many rows a second.
};

/// Names a case and its target. Returns true, for a static.
bool add_case(const char* name, const Target& target);

/// Runs the cases whose names match `--cases=REGEX` among `arguments` (every case without it), shows each case's
/// verdict beside its figures, and ends with the cases that missed their targets. Returns the exit code.
int run_cases(int argc, char** argv);

struct Measurement {
    std::function<void()> work;
    std::function<void()> floor;         ///< The least that the same job could cost, if there is such a thing.
    std::function<void()> prepare;       ///< Run before each round of either, and not timed.
    std::function<void()> prepare_floor; ///< Run before each round of the floor instead of `prepare`, if given.
    int rounds = 5;
};

/// Rounds for a case that takes some seconds, of which a median still needs three.
constexpr int long_rounds = 3;

/// Runs the rounds, each of the work and then of its floor, and reports the median time of the work and of its floor,
/// the median of the rounds' ratios, and the peak memory. Since a round's work and floor run side by side, a machine
/// that slows down or speeds up over the case leaves the ratio as it is.
void measure(benchmark::State& state, const Measurement& measurement);

/// The folder of the large installation. Cases leave it as it is.
QString large_folder();

/// Answers Yes and OK to everything, and cancels whatever wants a text.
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
