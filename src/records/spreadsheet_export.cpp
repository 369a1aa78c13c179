#include "records/spreadsheet_export.h"

#include "platform/failure.h"
#include "platform/paths.h"
#include "records/table_files.h"

#include <QDir>

namespace korvane {
namespace {

constexpr qsizetype lines_shown = 5; // what a message box holds without growing beyond the screen

QString place(const ExportedText& text)
{
    return QString("%1, row %2").arg(text.cell.file).arg(text.cell.row);
}

QString trouble(SpreadsheetFormat format, const AlteredCell& cell)
{
    const QString files = format == SpreadsheetFormat::xls ? "Excel files" : "Lotus files";
    QStringList troubles;
    if (!cell.lacking.isEmpty())
        troubles
            << QString("holds \"%1\", which %2 in %3 cannot carry").arg(cell.lacking, files, code_page_words(format));
    if (cell.kept > 0) {
        troubles << QString("is %1 characters long, where a cell of %2 holds %3")
                        .arg(cell.text.toUcs4().size())
                        .arg(files)
                        .arg(cell.kept);
    }
    return troubles.join(", and ");
}

QString text_lines(SpreadsheetFormat format, const std::vector<ExportedText>& texts)
{
    QStringList lines;
    for (const ExportedText& text : texts) {
        if (lines.size() == lines_shown) {
            lines << QString("And %1 more.").arg(std::ssize(texts) - lines_shown);
            break;
        }
        QString sentence =
            misfit_sentence({text.field, text.cell.text.simplified(), trouble(format, text.cell), {}}, text.record);
        sentence.insert(sentence.size() - 1, " (" + place(text) + ')');
        lines << sentence;
    }
    return lines.join(u'\n');
}

QByteArray text_list(SpreadsheetFormat format, const QString& heading, const std::vector<ExportedText>& texts)
{
    QString list = heading + '\n';
    for (const ExportedText& text : texts) {
        const QString whole = QString(text.cell.text).replace("\r\n", "\n").replace(u'\n', "\n    ");
        list += QString("\n%1: the field %2 of %3 %4. Its whole text:\n    %5\n")
                    .arg(place(text), text.field, text.record, trouble(format, text.cell), whole);
    }
    // For Notepad, which takes a file without the mark as the computer's own code page.
    const QByteArray utf8_mark = "\xEF\xBB\xBF";
    return utf8_mark + list.replace(u'\n', "\r\n").toUtf8();
}

} // namespace

void export_spreadsheet(Installation& site, const QString& path, Rows& rows, const Progress& progress)
{
    QStringList headings;
    for (const Column& column : rows.columns())
        headings << column.heading;

    const auto writer = SpreadsheetWriter::create(SpreadsheetFormat::xls, site.disk(), path, headings);
    for (int row = 0; row < rows.size(); ++row) {
        writer->add(rows.values(row));
        progress(row + 1, rows.size());
    }
    writer->commit();

    std::vector<ExportedText> texts;
    for (const AlteredCell& cell : writer->altered()) {
        const QString record = cell.written == 0 ? "the headings" : QString("row %1 of the list").arg(cell.written);
        texts.push_back({cell, record, headings.value(cell.column)});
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

void tell_of_spreadsheet_texts(Installation& site, SpreadsheetFormat format, const std::vector<ExportedText>& texts,
                               const QString& title)
{
    if (texts.empty())
        return;
    const QString list = path_below(site.folder(), {spreadsheet_list});
    const QString heading =
        QString("Texts of your records that the spreadsheet files exported on %1 hold with \"?\" for each character "
                "that %2 lacks, or cut short to what a cell holds. Your records keep them whole.")
            .arg(site.today().toString("MM/dd/yyyy"), code_page_words(format));
    QString where = QString("All are listed in %1.").arg(QDir::toNativeSeparators(list));
    try {
        write_file(site.disk(), list, text_list(format, heading, texts));
    } catch (const Failure& failure) {
        where = QString("They could not be listed in full: %1 Your records hold them, and the next export names them "
                        "again.")
                    .arg(failure.text());
    }
    site.prompts().message("Some texts of your records hold characters that the spreadsheet files cannot carry, or "
                           "are longer than a cell. Each such character was written as \"?\", and a long text ends in "
                           "\"...\"; your records keep them whole.\n\n" +
                               text_lines(format, texts) + "\n\n" + where,
                           title, Severity::warning);
}

} // namespace korvane
