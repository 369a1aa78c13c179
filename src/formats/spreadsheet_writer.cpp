/*
 * Holds what the XLS and WK1 writers share: splitting rows over sheets and choosing how each value
 * is stored. create() picks the writer and starts its first sheet; add() then sends each row
 * through write_row() and write_value(), which pass the cells to the format's own functions. Texts
 * that had to be changed are noted in altered_.
 */
#include "formats/spreadsheet_writer.h"

#include "formats/bytes.h"
#include "formats/wk1_writer.h"
#include "formats/xls_writer.h"

#include <QDate>
#include <cmath>

namespace korvane {
namespace {

constexpr int max_columns = 256;

bool is_exact_number(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        // Larger whole numbers are written as text by write_value(), so a number of 16 digits or
        // more keeps them all.
        return std::abs(value.toDouble()) < 1e15;
    case QMetaType::Float:
    case QMetaType::Double:
        return std::isfinite(value.toDouble());
    default:
        return false;
    }
}

/// Both formats count a 29 February 1900, and their readers disagree about the days before it.
bool is_exact_date(const QVariant& value)
{
    return value.typeId() == QMetaType::QDate && value.toDate() >= QDate(1900, 3, 1);
}

} // namespace

QString file_extension(SpreadsheetFormat format)
{
    return format == SpreadsheetFormat::xls ? ".xls" : ".wk1";
}

QString code_page_words(SpreadsheetFormat format)
{
    return format == SpreadsheetFormat::xls ? "code page 1252 (Western European)" : "code page 850 (Multilingual)";
}

std::unique_ptr<SpreadsheetWriter> SpreadsheetWriter::create(SpreadsheetFormat format, Disk& disk, const QString& path,
                                                             const QStringList& headings)
{
    if (headings.isEmpty() || headings.size() > max_columns)
        throw unwritable(path, QString("a sheet has 1 to %1 columns, not %2.").arg(max_columns).arg(headings.size()));

    std::unique_ptr<SpreadsheetWriter> writer;
    if (format == SpreadsheetFormat::xls)
        writer = std::make_unique<XlsWriter>(disk, path, headings);
    else
        writer = std::make_unique<Wk1Writer>(disk, path, headings);
    // This waits until the writer is fully built, because a call from the base constructor would
    // not reach the derived class's functions.
    writer->start_sheet();
    return writer;
}

SpreadsheetWriter::SpreadsheetWriter(const QString& path, const QStringList& headings, Limits limits)
    : path_(path), headings_(headings.begin(), headings.end()), limits_(limits)
{
}

void SpreadsheetWriter::add(const QVariantList& row)
{
    if (row.size() != columns())
        throw unwritable(path_, QString("a row has %1 values for %2 columns.").arg(row.size()).arg(columns()));
    // rows_ counts the heading too, so a limit of 100 rows leaves 99 for data on each sheet.
    if (rows_ == limits_.rows) {
        end_sheet();
        start_sheet();
    }
    // Counts data rows over all sheets, and before the row is written, so that altered_ numbers
    // them from 1.
    ++written_;
    write_row(row);
}

void SpreadsheetWriter::start_sheet()
{
    rows_ = 0;
    begin_sheet();
    write_row(headings_);
}

void SpreadsheetWriter::write_row(const QVariantList& row)
{
    for (qsizetype column = 0; column < row.size(); ++column)
        write_value({quint16(rows_), quint16(column)}, row[column]);
    end_row();
    ++rows_;
}

void SpreadsheetWriter::write_value(Cell cell, const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool) {
        write_logical(cell, value.toBool());
    } else if (is_exact_number(value)) {
        write_number(cell, value.toDouble());
    } else if (is_exact_date(value)) {
        // Counting from 30 December 1899 makes 1 March 1900 day 61, which allows for the 29
        // February that the formats count.
        write_date(cell, int(QDate(1899, 12, 30).daysTo(value.toDate())));
    } else if (value.typeId() != QMetaType::QByteArray) {
        const QString text = value.toString();
        if (text.isEmpty())
            return;
        // A cell's room is of the converted text, in which a character of another code page is one "?".
        QByteArray bytes = converted(text);
        // A "?" may also come from the text itself, so it only prompts the closer look by
        // lacking().
        const QString lacking = bytes.contains('?') ? limits_.code_page->lacking(text) : QString();
        const bool too_long = bytes.size() > limits_.text_length;
        // The three dots count towards the limit: with room for 240 bytes, 237 of the text remain.
        if (too_long)
            bytes = bytes.first(limits_.text_length - 3) + "...";
        if (!lacking.isEmpty() || too_long) {
            altered_.push_back({.file = sheet_place(),
                                .row = cell.row + 1,
                                .written = rows_ == 0 ? 0 : written_,
                                .column = cell.column,
                                .text = text,
                                .lacking = lacking,
                                .kept = too_long ? limits_.text_length : 0});
        }
        write_text(cell, bytes);
    }
}

} // namespace korvane
