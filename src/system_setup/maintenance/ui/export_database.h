#pragma once

#include "formats/spreadsheet_writer.h"
#include "records/installation.h"

namespace korvane {

/// "Export Database to...": asks for a folder and writes every table there. Throws Failure.
void export_database(Installation& site, SpreadsheetFormat zexptype);

} // namespace korvane
