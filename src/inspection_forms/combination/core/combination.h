#pragma once

#include "database/rows.h"
#include "inspection_forms/core/open_report.h"

namespace korvane {

/// The establishment of each stored food report, by establishment number. One column is `name`.
std::unique_ptr<Rows> inspected_establishments(Database& db);
/// The same reports by their own numbers and dates, after a blank column for the ticks.
std::unique_ptr<Rows> combinable_reports(Database& db);

/// Puts a licensed establishment on an open food report as a whole, and carries the open orders of as many of its last
/// reports as the numbers of its sub-facilities span.
void select_combined(OpenReport& open, const Establishment& licensed);

} // namespace korvane
