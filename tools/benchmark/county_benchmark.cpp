#include "benchmark/harness.h"
#include "report_programs/cfp_statistics/core/cfp_statistics.h"
#include "report_programs/county_reports/core/form_5a.h"
#include "report_programs/county_reports/core/form_6a.h"
#include "report_programs/county_reports/core/form_6b.h"

namespace korvane::bench {
namespace {

/// Last year in every county, for a Local agency: the sample's categories are none of those that a State counts.
template <class Form>
void measure_form(benchmark::State& state, Form form, bool state_agency = false)
{
    LargeInstallation site;
    measure(state, {[&] { form(site.db(), {.year = site.today().year() - 1, .state_agency = state_agency}); }});
}

} // namespace

KORVANE_BENCHMARK(cfp_statistics_of_1000000_orders, .ratio = 1.5)
{
    LargeInstallation site(LargeInstallation::write);
    Database& db = site.db();
    db.execute("INSERT INTO food_det SELECT * FROM food_det LIMIT max(0, 1000000 - (SELECT count(*) FROM food_det))");
    measure(state,
            {[&] { cfp_statistics(db, {}); },
             [&] { db.rows("SELECT order_num, count(*) FROM food_det NOT INDEXED WHERE NOT clrd GROUP BY 1"); }});
}

KORVANE_BENCHMARK(county_form_5a, .ms = 1'000)
{
    measure_form(state, form_5a);
}

/// The State's counts go by categories, which the sample holds under other codes: this measures the selections.
KORVANE_BENCHMARK(county_form_5a_of_a_state, .ms = 1'000)
{
    measure_form(state, form_5a, true);
}

KORVANE_BENCHMARK(county_form_6a_of_a_state, .ms = 1'000)
{
    measure_form(state, form_6a, true);
}

KORVANE_BENCHMARK(county_form_6a, .ms = 1'000)
{
    measure_form(state, form_6a);
}

KORVANE_BENCHMARK(county_forms_6b_and_7, .ms = 1'000)
{
    measure_form(state, forms_6b_and_7);
}

} // namespace korvane::bench
