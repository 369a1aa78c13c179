/*
 * Compares the results of the benchmark library with the cases' targets and words the verdicts.
 * `ReportRuns` receives the results in batches, adds a verdict to each judged run's label and
 * collects misses and failures, which `Finalize` prints as a summary at the end. `bounds` states a
 * target and `misses` tests it, and both take a bound of 0 for none, so a change to one must be
 * matched in the other.
 */
#include "benchmark/judging.h"

#include <QLocale>
#include <cmath>
#include <optional>

namespace korvane::bench {
namespace {

// The English locale keeps the figures alike on every machine. The choice is made before rounding,
// so 99.96 still takes the first form and shows as 100.
QString figure(double value)
{
    // Three figures below a hundred, and whole numbers above: 58.7 ms, 301 ms, 288,844 rows/s.
    return value < 100 ? QLocale(QLocale::English).toString(value, 'g', 3)
                       : QLocale(QLocale::English).toString(value, 'f', 0);
}

QStringList bounds(const Target& target)
{
    // The time comes first and changes to seconds from 1,000 ms: 200 gives "< 200 ms" and 30,000
    // gives "< 30 s".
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

QStringList misses(const benchmark::BenchmarkReporter::Run& run, const Target& target)
{
    // Empty when the case recorded no such counter. The fallbacks below then fail the bound,
    // infinity for an upper one and 0 for the rate, so that a missing figure cannot pass as a
    // target met.
    const auto counter = [&](const char* name) {
        const auto found = run.counters.find(name);
        return found == run.counters.end() ? std::optional<double>() : std::optional<double>(found->second.value);
    };
    QStringList missed;
    // The multiplier is the number of units in a second: 250,000 µs / 1,000,000 is 0.25 s, times
    // 1,000 is 250 ms.
    const double ms = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1000;
    if (target.ms > 0 && ms >= target.ms)
        missed << QString("took %1 ms, not %2").arg(figure(ms), bounds({.ms = target.ms})[0]);
    // The time and the memory must stay below their bounds, while the ratio may equal its own:
    // exactly 2 meets a ratio of 2, but exactly 200 ms misses 200 ms.
    if (target.ratio > 0 && counter("ratio").value_or(INFINITY) > target.ratio)
        missed << QString("took %1 times its floor").arg(figure(counter("ratio").value_or(INFINITY)));
    if (target.mb > 0 && counter("peak_MB").value_or(INFINITY) >= target.mb)
        missed << QString("took %1 MB").arg(figure(counter("peak_MB").value_or(INFINITY)));
    if (target.rate > 0 && counter("items_per_second").value_or(0) < target.rate)
        missed << QString("ran at %1 rows/s").arg(figure(counter("items_per_second").value_or(0)));
    return missed;
}

} // namespace

void JudgingReporter::ReportRuns(const std::vector<Run>& runs)
{
    // Copied because the runs arrive as const and the verdicts go into their labels.
    std::vector<Run> judged = runs;
    for (Run& run : judged) {
        const QString name = QString::fromStdString(run.run_name.function_name);
        if (run.error_occurred) {
            // Each repetition of a case fails alike: name the case once.
            const QString failure = QString("%1: %2").arg(name, QString::fromStdString(run.error_message));
            if (!failed_.contains(failure))
                failed_ << failure;
            continue;
        }
        const auto found = targets_.find(run.run_name.function_name);
        if (found == targets_.end() || bounds(found->second).isEmpty())
            continue;
        // Of the aggregates only the median is judged. A standard deviation, for one, would be
        // compared with the bound as if it were a time.
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
            continue;
        const QStringList missed = misses(run, found->second);
        const QString verdict =
            QString("target %1: %2").arg(bounds(found->second).join(", "), missed.isEmpty() ? "met" : "missed");
        run.report_label += (run.report_label.empty() ? "" : " ") + verdict.toStdString();
        if (!missed.isEmpty())
            missed_ << QString("%1: %2").arg(name, missed.join(", "));
        // Counts met and missed runs alike, but not failed ones, which have left the loop above.
        ++judged_;
    }
    ConsoleReporter::ReportRuns(judged);
}

void JudgingReporter::Finalize()
{
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    // Failures stand apart from this count: with nine targets met and one case failed, it says
    // that all 9 met theirs, and the failure follows below.
    if (judged_ > 0 && missed_.isEmpty())
        out << (judged_ == 1 ? QString("The case with a target met it.\n")
                             : QString("All %1 cases with a target met it.\n").arg(judged_))
                   .toStdString();
    if (!missed_.isEmpty())
        out << QString("%1 of the %2 cases with a target missed it:\n").arg(missed_.size()).arg(judged_).toStdString();
    for (const QString& miss : missed_)
        out << "  " << miss.toStdString() << '\n';
    if (!failed_.isEmpty())
        out << (failed_.size() == 1 ? QString("1 case failed:\n") : QString("%1 cases failed:\n").arg(failed_.size()))
                   .toStdString();
    for (const QString& failure : failed_)
        out << "  " << failure.toStdString() << '\n';
}

} // namespace korvane::bench
