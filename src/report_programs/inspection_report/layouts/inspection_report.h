#pragma once

#include "printing/document.h"
#include "records/establishment.h"
#include "records/installation.h"
#include "records/setup.h"
#include "report_programs/inspection_report/core/final_report.h"

namespace korvane {

/// The pages of a report of any kind, followed by a food report's CFP page if the setup asks for it.
Document inspection_report(const Setup& setup, const FinalReport& report, const std::optional<EstabInfo>& estab_info);
/// The same, with this installation's setup and what it holds about the establishment.
Document report_document(Installation& site, const FinalReport& report);

} // namespace korvane
