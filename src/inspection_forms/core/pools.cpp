/*
 * Appends pools to a report in memory and derives a pool's combined reading from its total and
 * free ones. Neither function stores anything in the database.
 */
#include "inspection_forms/core/pools.h"

namespace korvane {

void add_pool(Inspection& report)
{
    const InspectionHeader& header = report.current_insp;
    report.temp_pool_data.push_back({.rptnumber = header.rptnumber,
                                     .estab = header.licennum,
                                     .sub_num = header.sub_num,
                                     .insp_date = header.inspdate,
                                     .insp_type = header.insptype,
                                     .time = header.time});
}

void calculate_combined(Prompts& prompts, PoolData& pool)
{
    // A reading not taken is no zero: a combined value made from one would be a measurement nobody made.
    if (!pool.total || !pool.free) {
        prompts.message("Enter both the total and the free reading to calculate the combined reading.", "Pool Data",
                        Severity::warning);
        return;
    }
    // Rounded before the comparison, so that the value tested is the one kept: 3.0 less 1.25 gives
    // 17.5, then 18, then 1.8. A difference of -9.94 becomes -9.9 and still passes.
    const double combined = qRound((*pool.total - *pool.free) * 10) / 10.0;
    if (combined >= lowest_comb) {
        pool.comb = combined;
        return;
    }
    // The pool keeps the combined value it had before.
    prompts.message(
        QString("The combined value would be %1, and cannot be below %2. Check the total and free readings.")
            .arg(combined, 0, 'f', 1)
            .arg(lowest_comb),
        "Pool Data", Severity::warning);
}

} // namespace korvane
