#pragma once

#include <QStringList>
#include <benchmark/benchmark.h>
#include <map>
#include <string>

namespace korvane::bench {

/// What a case must show to meet its target; a bound left at 0 is none. A case without any is measured so that a
/// change which slows it shows.
struct Target {
    double ms = 0;    ///< The median time is below this.
    double ratio = 0; ///< The median of the rounds' ratios of time over floor is at most this.
    double mb = 0;    ///< The peak memory is below this.
    double rate = 0;  ///< At least this many rows a second.
};

/// How a run of the benchmark ends.
enum ExitStatus {
    every_case_passed = 0, ///< Every case ran, and each with a target met it.
    a_case_fell_short = 1, ///< A case missed its target, or failed: it threw, or found its own work wrong.
    not_run = 2,           ///< The command line named no case, or the installation is missing.
};

/// Shows beside each case's figures whether it met its target, and ends the run with the cases that missed theirs and
/// those that failed, with or without a target.
class JudgingReporter : public benchmark::ConsoleReporter {
public:
    explicit JudgingReporter(const std::map<std::string, Target>& targets) : ConsoleReporter(OO_None), targets_(targets)
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    ExitStatus exit_status() const
    {
        return missed_.isEmpty() && failed_.isEmpty() ? every_case_passed : a_case_fell_short;
    }

private:
    const std::map<std::string, Target>& targets_;
    QStringList missed_;
    QStringList failed_;
    int judged_ = 0;
};

} // namespace korvane::bench
