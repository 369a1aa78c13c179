/*
 * Times the statistics, the query wizard, the frequency report and the preview of the directory.
 * Questions that take just a database and a scope go through `measure_question`, and the others
 * set up their own call. The installation is opened before the measuring in each case, so its
 * opening is not in the figures. The answers are dropped, so a wrong one does not show here.
 */
#include "benchmark/harness.h"
#include "printing/listing.h"
#include "printing/my_preview.h"
#include "records/establishment.h"
#include "report_programs/inspection_frequency/core/inspection_freq.h"
#include "report_programs/license_query/core/license_query.h"
#include "report_programs/listings/core/directory_listing.h"
#include "report_programs/listings/ui/preview_listing.h"
#include "report_programs/statistics/core/questions.h"

namespace korvane::bench {
namespace {

/// Asks about all kinds and all records, in the last year and over all dates.
template <class Question>
void measure_question(benchmark::State& state, Question question)
{
    LargeInstallation site;
    measure(state, {[&] {
                // Both periods are asked in one round, so a case's target holds for the two
                // together: 400 ms for the last year and 700 ms for all dates would miss a target
                // of 1,000 ms.
                for (const Period period : {Period::last_year, Period::all})
                    question(site.db(), ReportScope{.dates = date_span(period, site.today())});
            }});
}

} // namespace

KORVANE_BENCHMARK(statistics_inspections_done, .ms = 1'000)
{
    // The lambda supplies the third argument, which `measure_question` does not pass. The
    // questions below fit its call and are handed over directly.
    measure_question(state, [](Database& db, const ReportScope& scope) { inspections_done(db, scope, "1"); });
}

KORVANE_BENCHMARK(statistics_busiest_month, .ms = 1'000)
{
    measure_question(state, most_inspections_per_month);
}

KORVANE_BENCHMARK(statistics_violations, .ms = 1'000)
{
    measure_question(state, violations_issued);
}

KORVANE_BENCHMARK(statistics_critical_violations, .ms = 1'000)
{
    measure_question(state, critical_violations);
}

KORVANE_BENCHMARK(statistics_average_violations, .ms = 1'000)
{
    measure_question(state, average_violations);
}

KORVANE_BENCHMARK(statistics_inspections_due, .ms = 1'000)
{
    LargeInstallation site;
    measure(state, {[&] { inspections_due(site, DueWindow::three_months, kinds(), {}); }});
}

KORVANE_BENCHMARK(statistics_establishments_in_county, .ms = 1'000)
{
    LargeInstallation site;
    measure(state, {[&] { establishments_in_county(site.db(), "01"); }});
}

KORVANE_BENCHMARK(statistics_establishments_in_city, .ms = 1'000)
{
    LargeInstallation site;
    // The name has to be a city of the installation, or the case would time a search that finds
    // nothing.
    measure(state, {[&] { establishments_in_city(site.db(), "Ashgrove"); }});
}

KORVANE_BENCHMARK(city_choices_of_statistics_and_query_wizard, .ms = 1'000)
{
    LargeInstallation site;
    measure(state, {[&] { offered_cities(site.db()); }});
}

KORVANE_BENCHMARK(query_wizard_with_everything_chosen, .ms = 1'000)
{
    LargeInstallation site;
    // Made once, outside the timed work, so that only the building of the query and its rows is
    // measured.
    const LicenseCriteria criteria = license_choices(site.db(), site.setup());
    // The rows are destroyed as soon as they are constructed, so the figure covers what the
    // constructor does and no later reading.
    measure(state, {[&] { QueryRows(site.db(), license_query(site.setup(), criteria), license_query_fields()); }});
}

KORVANE_BENCHMARK(frequency_of_all_food_inspections, .ms = 1'000)
{
    LargeInstallation site;
    // Not limited to the profile, so that the case covers all the inspections.
    measure(state, {[&] { inspection_freq(site.db(), {.profile_only = false}); }});
}

KORVANE_BENCHMARK(directory_report_in_preview, .ms = 3'000)
{
    LargeInstallation site;
    measure(state, {[&] {
                // Declared before the preview and so destroyed after it, which keeps the rows
                // there for as long as the preview may use the listing. The query, the listing and
                // the first painting all count towards the 3 seconds.
                QueryRows rows = directory_listing(site.db(), {.profile_only = false});
                MyPreview preview(site, nullptr, listing(site, {{}, {}, letter_landscape, place_columns}, rows));
                show_painted(preview);
            }});
}

} // namespace korvane::bench
