#pragma once

#include "database/rows.h"
#include "formats/spreadsheet_writer.h"
#include "platform/progress.h"
#include "records/installation.h"
#include "records/table_files.h"

namespace korvane {

/// `cell` of a file of `format`, as a text of `record`, in its `field`, that the file holds otherwise than the record.
AlteredText altered_text(SpreadsheetFormat format, const AlteredCell& cell, const QString& record,
                         const QString& field);

/// Writes a list to the Excel workbook `path`, under its columns' headings, and tells the user of each text that the
/// workbook holds with "?" for a character or cut short. Throws Failure, and then leaves an earlier file as it was.
void export_spreadsheet(Installation& site, const QString& path, Rows& rows, const Progress& progress = no_progress);
/// Asks for a folder, writes the workbook `name`.xls there and opens it. Cancel writes nothing.
void export_and_open(Installation& site, const QString& name, Rows& rows);

/// Tells the user of `texts` in a message under `title`, and lists them whole in spreadsheet_list, as the exchanged
/// files' texts are told. Nothing if there are none.
void tell_of_spreadsheet_texts(Installation& site, SpreadsheetFormat format, const std::vector<AlteredText>& texts,
                               const QString& title);

} // namespace korvane
