#pragma once

#include "formats/spreadsheet_writer.h"
#include "platform/progress.h"
#include "records/installation.h"

namespace korvane {

/// Writes each table to a file such as LICENZ_DBF.xls in `folder`, without pictures and without the password. Returns
/// how many texts were too long for their cells. Throws Failure at the first file that cannot be written.
qint64 export_tables(Installation& site, SpreadsheetFormat format, const QString& folder,
                     const Progress& progress = no_progress);

} // namespace korvane
