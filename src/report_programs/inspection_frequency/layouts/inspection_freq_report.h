#pragma once

#include "platform/progress.h"
#include "printing/document.h"
#include "records/installation.h"
#include "report_programs/inspection_frequency/core/inspection_freq.h"

namespace korvane {

/// The statistical summary alone.
Document inspection_freq_report_sum(Installation& site, const FrequencyChoice& choice, const Frequency& frequency);
/// The summary, then each establishment with its inspections and the days between them.
Document inspection_freq_report(Installation& site, const FrequencyChoice& choice, const Frequency& frequency,
                                const Progress& progress = no_progress);

} // namespace korvane
