/*
 * Builds an Excel 5 workbook in two passes. While rows arrive, their records go through row_ into
 * cells_, and sheets_ and widths_ collect what the sheets' openings need. commit() then puts the
 * stream together: the workbook records, then for each sheet its opening, its cells copied back
 * from cells_, and its closing. workbook_records() works out the sheets' offsets from the same
 * functions that commit() writes with, so a change to one part's length reaches both.
 */
#include "formats/xls_writer.h"

#include "formats/bytes.h"
#include "formats/code_page.h"
#include "formats/compound_file.h"

#include <QFileInfo>
#include <algorithm>
#include <limits>

namespace korvane {
namespace {

using u8 = quint8;
using u16 = quint16;
using u32 = quint32;

namespace record {
constexpr u16 begin = 0x0809, end = 0x000A;
constexpr u16 code_page = 0x0042, date_mode = 0x0022, workbook_window = 0x003D, sheet = 0x0085;
constexpr u16 font = 0x0031, number_format = 0x041E, cell_format = 0x00E0, style = 0x0293;
constexpr u16 column = 0x007D, dimensions = 0x0200, sheet_window = 0x023E, pane = 0x0041;
constexpr u16 number = 0x0203, label = 0x0204, logical = 0x0205;
} // namespace record

constexpr u16 workbook_part = 0x0005, worksheet_part = 0x0010;
constexpr u16 plain_font = 0, bold_font = 1;
// 49 is Excel's built-in text format; 164 is defined in append_formats().
constexpr u16 general_format = 0, text_format = 49, date_format = 164;
/// The cell formats, in the order of append_formats(). The first fifteen belong to the built-in styles.
constexpr u16 plain_cell = 15, text_cell = 16, date_cell = 17, heading_cell = 18;

constexpr int narrowest_column = 10, widest_column = 60;

void append_begin(QByteArray& bytes, u16 part)
{
    constexpr u16 biff5 = 0x0500, build = 0x096C, build_year = 1993;
    append_record(bytes, record::begin, {}, biff5, part, build, build_year);
}

// Puts the length in front in a single byte, so the text may have at most 255.
QByteArray counted(const QByteArray& text)
{
    return char(text.size()) + text;
}

void append_formats(QByteArray& bytes)
{
    // Font heights count in twentieths of a point, so 200 is 10 points.
    constexpr u16 ten_points = 200, automatic_colour = 0x7FFF;
    for (u16 font = 0; font < 4; ++font) {
        append_record(bytes, record::font, counted("Arial"), ten_points, u16(0), automatic_colour,
                      u16(font == bold_font ? 700 : 400), u16(0), u32(0));
    }
    // The backslashes make the slashes literal; a bare one would give way to the date separator of
    // the user's system.
    append_record(bytes, record::number_format, counted(R"(mm\/dd\/yyyy)"), date_format);

    constexpr u16 of_style = 0xFFF5, of_cell = 0x0001;
    const auto append_cell_format = [&bytes](u16 font, u16 number_format, u16 kind) {
        constexpr u8 bottom_aligned = 0x20, own_font_and_number_format = 0x0C;
        constexpr u32 default_colours = 0x20C0, no_borders = 0;
        // The flag byte makes a cell's own font and number format count instead of those of its
        // style.
        append_record(bytes, record::cell_format, {}, font, number_format, kind, bottom_aligned,
                      u8(kind == of_cell ? own_font_and_number_format : 0), default_colours, no_borders);
    };
    // Cells refer to formats by position. These fifteen take 0 to 14, so the four calls below
    // become 15 to 18 and must keep the order of plain_cell, text_cell, date_cell and
    // heading_cell.
    for (int style = 0; style < plain_cell; ++style)
        append_cell_format(plain_font, general_format, of_style);
    append_cell_format(plain_font, general_format, of_cell);
    append_cell_format(plain_font, text_format, of_cell);
    append_cell_format(plain_font, date_format, of_cell);
    append_cell_format(bold_font, text_format, of_cell);

    constexpr u16 built_in = 0x8000;
    constexpr u8 normal_style = 0, no_outline = 0xFF;
    append_record(bytes, record::style, {}, built_in, normal_style, no_outline);
}

/// What follows a sheet's cells: a window in which the heading row stays in sight.
QByteArray sheet_closing(bool is_first)
{
    constexpr u16 frozen_with_grid = 0x01BE, selected = 0x0600, lower_pane = 2;
    QByteArray bytes;
    // Only the first sheet is selected. Excel treats sheets that are selected together as a group
    // and applies an edit to all of them.
    append_record(bytes, record::sheet_window, {}, u16(frozen_with_grid | (is_first ? selected : 0)), u32(0), u32(0));
    // No columns are frozen, one row is, and the lower pane starts at row 1, right under the
    // headings.
    append_record(bytes, record::pane, {}, u16(0), u16(1), u16(1), u16(0), lower_pane);
    append_record(bytes, record::end, {});
    return bytes;
}

} // namespace

XlsWriter::XlsWriter(Disk& disk, const QString& path, const QStringList& headings)
    : SpreadsheetWriter(path, headings, {.rows = 16384, .text_length = 255, .code_page = &CodePage::windows_1252()}),
      file_(disk, path), cells_(disk, path + ".cells", path), widths_(headings.size(), narrowest_column)
{
}

void XlsWriter::commit()
{
    // Stores the last sheet's row count, which sheet_opening() needs below.
    end_sheet();
    QFileDevice& cells = cells_.device();
    // Writing left the position at the end. After this one rewind the sheets can be read straight
    // through, as their cells lie in the order of sheets_.
    if (!cells.seek(0))
        throw unwritable(path(), cells.errorString() + '.');

    write_compound_file(file_, "Book", [&](const ByteSink& write) {
        write(workbook_records());
        for (const Sheet& sheet : sheets_) {
            write(sheet_opening(sheet));
            // Pieces of at most 256 KB keep memory use constant: 600,000 bytes are copied as
            // 262,144, 262,144 and 75,712 if each read is full. An empty piece must throw, or
            // `left` would never reach 0.
            for (qint64 left = sheet.cell_bytes; left > 0;) {
                const QByteArray piece = cells.read(std::min<qint64>(left, 1 << 18));
                if (piece.isEmpty())
                    throw unwritable(path(), cells.errorString() + '.');
                write(piece);
                left -= piece.size();
            }
            write(sheet_closing(&sheet == &sheets_.front()));
        }
    });
    file_.commit();
}

void XlsWriter::begin_sheet()
{
    sheets_.emplace_back();
}

QByteArray XlsWriter::converted(const QString& text) const
{
    return CodePage::windows_1252().encode(text);
}

QString XlsWriter::sheet_place() const
{
    const QString file = QFileInfo(path()).fileName();
    return sheets_.size() > 1 ? QString("%1, Sheet%2").arg(file).arg(sheets_.size()) : file;
}

void XlsWriter::write_text(Cell cell, const QByteArray& text)
{
    append_record(row_, record::label, text, cell.row, cell.column, cell.row == 0 ? heading_cell : text_cell,
                  u16(text.size()));
    // The lower bound is the present width, so a column only grows: from 10, texts of 25, 12 and
    // 80 characters make it 25, 25 and 60.
    widths_[cell.column] = std::clamp(int(text.size()), widths_[cell.column], widest_column);
}

void XlsWriter::write_number(Cell cell, double number)
{
    append_record(row_, record::number, {}, cell.row, cell.column, plain_cell, number);
}

void XlsWriter::write_date(Cell cell, int serial)
{
    append_record(row_, record::number, {}, cell.row, cell.column, date_cell, double(serial));
}

void XlsWriter::write_logical(Cell cell, bool value)
{
    // The last byte marks the value as a logical one; 1 there would make it an error code.
    append_record(row_, record::logical, {}, cell.row, cell.column, plain_cell, u8(value), u8(0));
}

void XlsWriter::end_row()
{
    cells_.write(row_);
    // This has to match what went into cells_ to the byte: commit() uses it to tell where a
    // sheet's cells end, and workbook_records() to place the next sheet.
    sheets_.back().cell_bytes += row_.size();
    row_.resize(0);
}

void XlsWriter::end_sheet()
{
    sheets_.back().rows = rows();
}

QByteArray XlsWriter::workbook_records() const
{
    constexpr u16 window_width = 16000, window_height = 10000, scroll_bars_and_tabs = 0x0038, tab_share = 600;
    QByteArray bytes;
    append_begin(bytes, workbook_part);
    append_record(bytes, record::code_page, {}, u16(1252));
    append_record(bytes, record::workbook_window, {}, u32(0), window_width, window_height, scroll_bars_and_tabs, u32(0),
                  u16(1), tab_share);
    // Zero selects the date system of 1900, which the serials of write_date() follow.
    append_record(bytes, record::date_mode, {}, u16(0));
    append_formats(bytes);

    const auto list_of_sheets = [this](qint64 offset) {
        QByteArray list;
        int number = 0;
        for (const Sheet& sheet : sheets_) {
            append_record(list, record::sheet, counted("Sheet" + QByteArray::number(++number)), u32(offset), u16(0));
            // A sheet at 2,000 with an opening of 300 bytes, 5,000 bytes of cells and a closing of
            // 40 puts the next one at 7,340.
            offset += sheet_opening(sheet).size() + sheet.cell_bytes + sheet_closing(number == 1).size();
        }
        // After the loop the offset is the end of the last sheet, so the limit covers the whole
        // stream and not just the sheets' starts.
        if (offset > std::numeric_limits<qint32>::max())
            throw unwritable(path(), "a workbook cannot be larger than 2 GB.");
        append_record(list, record::end, {});
        return list;
    };
    // The first sheet lies behind the list, whose length does not depend on the offsets in it.
    return bytes + list_of_sheets(bytes.size() + list_of_sheets(0).size());
}

QByteArray XlsWriter::sheet_opening(const Sheet& sheet) const
{
    QByteArray bytes;
    append_begin(bytes, worksheet_part);
    // Widths count in 1/256 of a character, with two characters to spare: 10 becomes 12 * 256 =
    // 3,072. widths_ is shared, so a column is equally wide in all the sheets.
    for (u16 column = 0; column < u16(columns()); ++column)
        append_record(bytes, record::column, {}, column, column, u16((widths_[column] + 2) * 256), plain_cell, u32(0));
    // The ends are exclusive, so the row and column counts serve as they are.
    append_record(bytes, record::dimensions, {}, u16(0), u16(sheet.rows), u16(0), u16(columns()), u16(0));
    return bytes;
}

} // namespace korvane
