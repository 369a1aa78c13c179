/*
 * Declares the layouts that turn the figures of one county form into a document, with the same
 * leading parameters so that one generic button handler can call each.
 */
#pragma once

#include "printing/document.h"
#include "records/installation.h"
#include "report_programs/county_reports/core/form_5a.h"
#include "report_programs/county_reports/core/form_6a.h"
#include "report_programs/county_reports/core/form_6b.h"

namespace korvane {

Document chsreport(Installation& site, const CountyRun& run, const std::vector<Form5aLine>& lines);
Document chsreport6a(Installation& site, const CountyRun& run, const Form6a& form);
Document chsreport6b(Installation& site, const CountyRun& run, const Forms6bAnd7& forms);

} // namespace korvane
