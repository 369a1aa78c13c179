#pragma once

#include "database/rows.h"
#include "formats/spreadsheet_writer.h"
#include "platform/progress.h"
#include "records/installation.h"

namespace korvane {

/// The list, in the installation, of the texts that the last spreadsheet export held otherwise than its records.
inline constexpr char spreadsheet_list[] = "spreadsheet_texts.txt";

/// A text of a record that a spreadsheet file holds otherwise than the record does.
struct ExportedText {
    AlteredCell cell;
    QString record; ///< As record_name() names it, or as the list's row.
    QString field;  ///< As the table or the list names it.
};

/// Writes a list to the Excel workbook `path`, under its columns' headings, and tells the user of each text that the
/// workbook holds with "?" for a character or cut short. Throws Failure, and then leaves an earlier file as it was.
void export_spreadsheet(Installation& site, const QString& path, Rows& rows, const Progress& progress = no_progress);
/// Asks for a folder, writes the workbook `name`.xls there and opens it. Cancel writes nothing.
void export_and_open(Installation& site, const QString& name, Rows& rows);

/// Tells the user of `texts` in a message under `title`, and lists them whole in spreadsheet_list, as the exchanged
/// files' texts are told. Nothing if there are none.
void tell_of_spreadsheet_texts(Installation& site, SpreadsheetFormat format, const std::vector<ExportedText>& texts,
                               const QString& title);

} // namespace korvane
