#pragma once

#include "records/inspection.h"

namespace korvane {

/// The folder of a county and city below `root`, which is the PDF archive or the PDF upload folder.
QString archive_folder(const QString& root, const QString& county, const QString& city);
/// Where a report's PDF lies, or is to be written, in the archive `pdf_dir`. Of `header` it takes the report and
/// establishment numbers, the county's name and the city. Empty if no archive is set.
QString archive_path(const QString& pdf_dir, const Kind& kind, const InspectionHeader& header);

} // namespace korvane
