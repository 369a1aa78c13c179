/*
 * Writes rows to an xls workbook and then reports the texts that the workbook could not hold as
 * they are. The writer collects altered cells while headings and rows go in. After the commit they
 * become AlteredText records, which supply both a message to the user and a list file in the
 * installation folder. When the workbook is also to be opened, that comes last, after the user has
 * been told of altered texts.
 */
#include "records/spreadsheet_export.h"

#include "platform/failure.h"
#include "platform/paths.h"
#include "records/text_lists.h"

#include <QDir>

namespace korvane {

void export_spreadsheet(Installation& site, const QString& path, Rows& rows, const Progress& progress)
{
    QStringList headings;
    for (const Column& column : rows.columns())
        headings << column.heading;

    const auto writer = SpreadsheetWriter::create(SpreadsheetFormat::xls, site.disk(), path, headings);
    for (int row = 0; row < rows.size(); ++row) {
        writer->add(rows.values(row));
        // Counts from 1, so the last call reports the full total. An empty list makes no call.
        progress(row + 1, rows.size());
    }
    writer->commit();

    // Comes after the commit, so that a Failure while writing or saving leaves no message about
    // texts of a workbook that was not saved.
    std::vector<AlteredText> texts;
    for (const AlteredCell& cell : writer->altered()) {
        // Zero stands for the headings, so a cell with `written` 3 is named "row 3 of the list".
        const QString record = cell.written == 0 ? "the headings" : QString("row %1 of the list").arg(cell.written);
        texts.push_back(altered_text(SpreadsheetFormat::xls, cell, record, headings.value(cell.column)));
    }
    tell_of_spreadsheet_texts(site, SpreadsheetFormat::xls, texts, "Export to Excel");
}

void export_and_open(Installation& site, const QString& name, Rows& rows)
{
    const auto folder = site.prompts().folder("Select Directory - Select an export directory...");
    if (!folder)
        return;

    const QString path = path_below(*folder, {name + file_extension(SpreadsheetFormat::xls)});
    export_spreadsheet(site, path, rows);
    open_or_tell(site.desktop(), site.prompts(), path,
                 "The workbook was saved, but no program on this computer could open it", "Export to Excel");
}

AlteredText altered_text(SpreadsheetFormat format, const AlteredCell& cell, const QString& record, const QString& field)
{
    const QString files = format == SpreadsheetFormat::xls ? "Excel files" : "Lotus files";
    // `carrier` and `holder` are filled so that AlteredText::trouble() speaks of the spreadsheet's
    // code page and cells instead of falling back on its wording for table fields.
    return {.file = cell.file,
            .row = cell.row,
            .record = record,
            .field = field,
            .text = cell.text,
            .kept = cell.kept,
            .lacking = cell.lacking,
            .carrier = QString("%1 in %2").arg(files, code_page_words(format)),
            .holder = "a cell of " + files};
}

void tell_of_spreadsheet_texts(Installation& site, SpreadsheetFormat format, const std::vector<AlteredText>& texts,
                               const QString& title)
{
    if (texts.empty())
        return;
    const QString list = path_below(site.folder(), {spreadsheet_list});
    const QString heading =
        QString("%1, %2: texts of your records that the spreadsheet files hold with \"?\" for each character that %3 "
                "lacks, or cut short to what a cell holds. Your records keep them whole.")
            .arg(title, site.clock().now().toString("MM/dd/yyyy hh:mm"), code_page_words(format));
    const QString text = "Some texts of your records hold characters that the spreadsheet files cannot carry, or are "
                         "longer than a cell. Each such character was written as \"?\", and a long text ends in "
                         "\"...\"; your records keep them whole.\n\n" +
                         text_lines(texts) + "\n\n";
    // A result here is the reason why the list could not be written. The whole list then goes into
    // the details of the message, so the user still gets every text.
    if (const auto unwritten = add_text_list(site.disk(), list, heading, texts)) {
        site.prompts().message_with_details(
            text + QString("They could not be listed in %1: %2 All of them are in the details below.")
                       .arg(QDir::toNativeSeparators(list), *unwritten),
            listed_texts(texts), title, Severity::warning);
        return;
    }
    site.prompts().message(
        text + QString("All are listed in %1, above the lists of earlier exports.").arg(QDir::toNativeSeparators(list)),
        title, Severity::warning);
}

} // namespace korvane
