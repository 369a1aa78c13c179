#pragma once

#include "formats/spreadsheet_writer.h"
#include "platform/progress.h"
#include "records/installation.h"
#include "records/spreadsheet_export.h"

namespace korvane {

/// Writes each table to a file such as LICENZ_DBF.xls in `folder`, without pictures and without the password. Returns
/// the texts that the files hold with "?" for a character or cut short. Throws Failure at the first file that cannot
/// be written.
std::vector<AlteredText> export_tables(Installation& site, SpreadsheetFormat format, const QString& folder,
                                       const Progress& progress = no_progress);

} // namespace korvane
