/*
 * Declares the printable form of the CFP statistics.
 */
#pragma once

#include "printing/document.h"
#include "records/installation.h"
#include "report_programs/cfp_statistics/core/cfp_statistics.h"

namespace korvane {

// `statistics` must come from the same `choice`, which only words the heading.
Document cfp_statistics1(Installation& site, const CfpStatisticsChoice& choice, const CfpStatistics& statistics);

} // namespace korvane
