#pragma once

#include "platform/prompts.h"
#include "records/inspection.h"

namespace korvane {

/// The lowest combined chlorine or bromine that can be stored.
inline constexpr double lowest_comb = -9.9;

/// Adds a blank pool under the report's number, date, time and type.
void add_pool(Inspection& report);
/// Makes the combined value the total less the free one, or tells the user that a reading is missing or that the
/// difference does not fit.
void calculate_combined(Prompts& prompts, PoolData& pool);

} // namespace korvane
