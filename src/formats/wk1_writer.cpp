/*
 * Turns the rows from SpreadsheetWriter into WK1 records, with one AtomicFile for each sheet. Cell
 * records gather in row_ until end_row() writes them to the last of parts_. end_sheet() closes
 * that part and replaces its opening records, and commit() ends the last sheet before it commits
 * the parts.
 */
#include "formats/wk1_writer.h"

#include "formats/bytes.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace korvane {
namespace {

namespace record {
constexpr quint16 begin = 0x00, end = 0x01, range = 0x06, number = 0x0E, label = 0x0F;
}

constexpr quint16 wk1_revision = 0x0406;
constexpr quint8 default_format = 0xFF;
constexpr quint8 date_format = 0xF9;
constexpr char left_aligned = '\'';

} // namespace

Wk1Writer::Wk1Writer(Disk& disk, const QString& path, const QStringList& headings)
    : SpreadsheetWriter(path, headings, {.rows = 8192, .text_length = 238, .code_page = &code_page()}), disk_(disk)
{
}

const CodePage& Wk1Writer::code_page()
{
    // Created on first use and kept until the program ends, so the base class can hold its address
    // from the constructor on.
    static const CodePage code_page("CP850");
    return code_page;
}

void Wk1Writer::commit()
{
    // This comes before the first commit, so a failure in it leaves all the parts uncommitted.
    end_sheet();
    for (AtomicFile& part : parts_)
        part.commit();

    // The last parts of an earlier, longer export would pass for rows of this one.
    for (size_t number = parts_.size() + 1; QFile::exists(part_path(number)); ++number) {
        // The search stops at the first number without a file: after three new parts it removes
        // part4 and part5 and ends at a missing part6.
        if (QFile stale(part_path(number)); !stale.remove())
            throw Failure(QString("The file %1 cannot be removed: %2.").arg(stale.fileName(), stale.errorString()));
    }
}

void Wk1Writer::begin_sheet()
{
    parts_.emplace_back(disk_, part_path(parts_.size() + 1)).write(opening_records());
}

QByteArray Wk1Writer::converted(const QString& text) const
{
    // A label is one line, and its control characters would be taken for switches of the character set.
    QByteArray label = code_page().encode(text).replace("\r\n", " ");
    // The bytes are compared unsigned; as signed ones, accented letters from 0x80 up would count
    // as less than a space. A "\r\n" is already one space by now, not two.
    std::ranges::replace_if(
        label, [](uchar byte) { return byte < ' '; }, ' ');
    return label;
}

QString Wk1Writer::sheet_place() const
{
    return QFileInfo(part_path(parts_.size())).fileName();
}

void Wk1Writer::write_text(Cell cell, const QByteArray& text)
{
    append_record(row_, record::label, left_aligned + text + '\0', default_format, cell.column, cell.row);
}

void Wk1Writer::write_number(Cell cell, double number)
{
    append_record(row_, record::number, {}, default_format, cell.column, cell.row, number);
}

void Wk1Writer::write_date(Cell cell, int serial)
{
    // A date is an ordinary number that only its format byte shows as a date.
    append_record(row_, record::number, {}, date_format, cell.column, cell.row, double(serial));
}

void Wk1Writer::write_logical(Cell cell, bool value)
{
    write_number(cell, value ? 1 : 0);
}

void Wk1Writer::end_row()
{
    parts_.back().write(row_);
    row_.resize(0);
}

void Wk1Writer::end_sheet()
{
    QByteArray end;
    append_record(end, record::end, {});
    AtomicFile& part = parts_.back();
    part.write(end);
    // rows() is final now. The records are as long as those from begin_sheet(), so they fit in
    // their place.
    rewrite_start(part, opening_records());
    part.finish();
}

QByteArray Wk1Writer::opening_records() const
{
    QByteArray bytes;
    append_record(bytes, record::begin, {}, wk1_revision);
    // The range names its last column and row from 0: 5 columns and 101 rows give 4 and 100.
    append_record(bytes, record::range, {}, quint16(0), quint16(0), quint16(columns() - 1), quint16(rows() - 1));
    return bytes;
}

QString Wk1Writer::part_path(size_t number) const
{
    if (number == 1)
        return path();
    const QFileInfo first(path());
    // Only the last suffix is split off, so "a.b.wk1" goes on in "a.b.part2.wk1".
    return first.dir().filePath(first.completeBaseName() + QString(".part%1.").arg(number) + first.suffix());
}

} // namespace korvane
