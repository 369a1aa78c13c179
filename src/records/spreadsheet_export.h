#pragma once

#include "database/rows.h"
#include "platform/progress.h"
#include "records/installation.h"

namespace korvane {

/// Writes a list to the Excel workbook `path`, under its columns' headings. Tells the user if a text was too long for
/// its cell. Throws Failure, and then leaves an earlier file as it was.
void export_spreadsheet(Installation& site, const QString& path, Rows& rows, const Progress& progress = no_progress);
/// Asks for a folder, writes the workbook `name`.xls there and opens it. Cancel writes nothing.
void export_and_open(Installation& site, const QString& name, Rows& rows);

} // namespace korvane
