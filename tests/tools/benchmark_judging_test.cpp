/*
 * Feeds hand-made benchmark results to a JudgingReporter and compares its exit status and closing
 * summary with what each row of a table expects. Every row gets a new reporter and output stream,
 * so no result carries over from one row to the next.
 */
#include "benchmark/judging.h"

#include <gtest/gtest.h>
#include <sstream>

namespace korvane::bench {
namespace {

using CaseRun = benchmark::BenchmarkReporter::Run;

/// A case's figures as the library reports them: its median time, its peak memory, and what went wrong, if anything.
CaseRun run_of(const std::string& name, double ms, double mb = 100, const std::string& error = {})
{
    CaseRun run;
    run.run_name.function_name = name;
    run.iterations = 1;
    run.time_unit = benchmark::kMillisecond;
    // The library keeps this total in seconds and divides it by the iterations, so with one
    // iteration 120 ms goes in as 0.12 and reads back as 120.
    run.real_accumulated_time = ms / 1000;
    run.counters["peak_MB"] = mb;
    run.error_occurred = !error.empty();
    run.error_message = error;
    return run;
}

TEST(BenchmarkJudging, ExitsWithOneWhenACaseMissesItsTargetOrFailsWithOrWithoutOne)
{
    // The entry for "scans" sets no limit, so it doesn't count as a target: the first row runs
    // three cases but expects "All 2 cases".
    const std::map<std::string, Target> targets = {
        {"opens", {.ms = 300}}, {"saves", {.ms = 50, .mb = 200}}, {"scans", {}}};
    struct Case {
        const char* what;
        std::vector<CaseRun> runs;
        ExitStatus status;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"all met",
         {run_of("opens", 120), run_of("saves", 40), run_of("scans", 9000)},
         every_case_passed,
         {"All 2 cases with a target met it."}},
        {"one met", {run_of("opens", 120)}, every_case_passed, {"The case with a target met it."}},
        {"a miss",
         {run_of("opens", 120), run_of("saves", 60, 250)},
         a_case_fell_short,
         {"1 of the 2 cases with a target missed it:", "  saves: took 60 ms, not < 50 ms, took 250 MB"}},
        {"a failure without a target",
         {run_of("opens", 120), run_of("scans", 0, 0, "threw: disk full"), run_of("scans", 0, 0, "threw: disk full")},
         a_case_fell_short,
         {"The case with a target met it.", "1 case failed:", "  scans: threw: disk full"}},
        {"a failure with a target, and a miss",
         {run_of("opens", 400), run_of("saves", 0, 0, "The kept lists differ from a whole reading.")},
         a_case_fell_short,
         {"1 of the 1 cases with a target missed it:", "  opens: took 400 ms, not < 300 ms",
          "1 case failed:", "  saves: The kept lists differ from a whole reading."}},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        JudgingReporter reporter(targets);
        reporter.SetOutputStream(&out);
        reporter.SetErrorStream(&out);
        // Runs arrive one per call, so the two failures of "scans" come separately and must still
        // be summed up as one failed case.
        for (const CaseRun& run : c.runs)
            reporter.ReportRuns({run});
        reporter.Finalize();
        EXPECT_EQ(reporter.exit_status(), c.status) << c.what;

        std::string text = out.str();
        // Whatever is printed before the first expected line is ignored, but extra text after the
        // last one fails the comparison. If the first line is missing, the summary becomes empty
        // and the comparison fails, where substr with npos would throw.
        const std::string summary =
            text.substr(text.find(c.lines.front()) == std::string::npos ? text.size() : text.find(c.lines.front()));
        std::string expected;
        for (const std::string& line : c.lines)
            expected += line + '\n';
        EXPECT_EQ(summary, expected) << c.what << '\n' << text;
    }
}

} // namespace
} // namespace korvane::bench
