/*
 * Reads a DBF table row by row and turns its cells into Qt values. The constructor checks the
 * header, the fields and the row count and opens the memo file if a field needs one, so an
 * unsuitable table is refused before any row is read. next() then moves to a row, and value(),
 * bytes() and row() work on that row, so they need a next() that returned true. Damaged cells end
 * in a failure that names the field and the row.
 */
#include "formats/dbf_reader.h"

#include "formats/bytes.h"
#include "formats/dbf_layout.h"
#include "platform/paths.h"

#include <QDateTime>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace korvane {
namespace {

constexpr quint8 first_bytes[] = {0x03, 0x30, 0x31, 0x32, 0x83, 0x8B, 0xF5};

QString hex(quint8 byte)
{
    return "0x" + QString::number(byte, 16).toUpper().rightJustified(2, '0');
}

QString existing_table(const QString& path)
{
    const QFileInfo file(path);
    const auto found = is_reachable(path) ? find_entry(file.path(), file.fileName()) : std::nullopt;
    if (!found)
        throw unreadable(path, "it does not exist.");
    return *found;
}

/// iconv's name for the code page with this mark; null if there is none of one byte a character.
const char* code_page_name(quint8 mark)
{
    // The first list has its length spelled out because it begins with mark 0, where a plain C
    // string would end.
    static constexpr std::pair<const char*, std::string_view> marks[] = {
        {"CP1252", {"\x00\x03\x57\x58\x59", 5}},
        {"CP437", "\x01\x09\x0B\x0D\x0F\x11\x15\x18\x19\x1B"},
        {"CP850", "\x02\x0A\x0E\x10\x12\x14\x16\x1A\x1D\x25\x37"},
        {"CP852", "\x1F\x22\x23\x40\x64"},
        {"CP865", "\x08\x17\x66"},
        {"CP866", "\x26\x65"},
        {"CP863", "\x1C"},
        {"CP860", "\x24"},
        {"CP861", "\x67"},
        {"CP737", "\x6A"},
        {"CP857", "\x6B"},
        {"CP874", "\x50\x7C"},
        {"CP1250", "\xC8"},
        {"CP1251", "\xC9"},
        {"CP1253", "\xCB"},
        {"CP1254", "\xCA"},
        {"CP1255", "\x7D"},
        {"CP1256", "\x7E"},
        {"CP1257", "\xCC"},
        {"MACINTOSH", "\x04"},
    };
    for (const auto& [name, its_marks] : marks) {
        // Both sides are compared as char, so marks from 0x80 up match whether char is signed or
        // not.
        if (its_marks.find(char(mark)) != std::string_view::npos)
            return name;
    }
    return nullptr;
}

bool is_memo(const DbfField& field)
{
    // In tables with a .dbt file, B is a binary memo instead of a double.
    return field.type == 'M' || field.type == 'G' || field.type == 'W' || (field.type == 'B' && field.width == 10);
}

bool is_readable(const DbfField& field)
{
    // A pointer is either a binary number of 4 bytes or 10 digits; memo() tells them apart by
    // size.
    if (is_memo(field))
        return field.width == 4 || field.width == 10;
    // decode() relies on these widths: it reads 4 or 8 bytes, or the first one, without checking
    // the size again.
    switch (field.type) {
    case 'C':
    case 'V':
    case 'Q':
    case 'N':
    case 'F':
    case '0':
        return field.width > 0;
    case 'L':
        return field.width == 1;
    case 'I':
        return field.width == 4;
    case 'B':
    case 'D':
    case 'T':
    case 'Y':
        return field.width == 8;
    default:
        return false;
    }
}

bool is_padding(char byte)
{
    return byte == ' ' || byte == '\0';
}

QByteArrayView without_padding(QByteArrayView bytes)
{
    while (!bytes.isEmpty() && is_padding(bytes.back()))
        bytes.chop(1);
    return bytes;
}

QByteArrayView trimmed(QByteArrayView bytes)
{
    while (!bytes.isEmpty() && is_padding(bytes.front()))
        bytes = bytes.sliced(1);
    return without_padding(bytes);
}

/// Empty unless all of `digits` is the number.
template <typename Number>
std::optional<Number> parse(QByteArrayView digits)
{
    Number number{};
    // from_chars() ignores the locale and skips no blanks. "12a" gives nothing because it stops
    // before the "a", and so does a number too large for the type.
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
    return error == std::errc() && end == digits.end() ? std::optional(number) : std::nullopt;
}

// Each of the following is empty if the cell is damaged.

std::optional<QVariant> decode_number(QByteArrayView cell, int decimals)
{
    QByteArrayView digits = trimmed(cell);
    // Asterisks stand for a number that did not fit its cell. The result is a null value, not
    // damage.
    if (digits.startsWith('*'))
        return QVariant();
    // from_chars() does not accept a plus sign.
    if (digits.startsWith('+'))
        digits = digits.sliced(1);
    // A blank cell or a lone point counts as 0, not as null.
    if (digits.isEmpty() || (digits.size() == 1 && digits.front() == '.'))
        digits = "0";

    // Whole numbers stay integers and so keep all their digits. A text such as "12.5" in a field
    // without decimals, or a number beyond 64 bits, falls through to double.
    if (const auto whole = decimals == 0 ? parse<qlonglong>(digits) : std::nullopt)
        return *whole;
    auto number = parse<double>(digits);
    // Second try for a decimal comma: "3,5" stops at the comma the first time and is then read as
    // 3.5.
    if (!number)
        number = parse<double>(digits.toByteArray().replace(',', '.'));
    // from_chars() also accepts "inf" and "nan", which no cell should yield.
    if (!number || !std::isfinite(*number))
        return std::nullopt;
    return *number;
}

std::optional<QVariant> decode_date(QByteArrayView cell)
{
    // The whole cell is parsed, so a date that is only partly filled in counts as damaged, while a
    // blank one becomes 0.
    const auto digits = trimmed(cell).isEmpty() ? 0 : parse<int>(cell);
    if (!digits)
        return std::nullopt;
    // 20240229 splits into 2024, 2 and 29. For 0 the date is invalid, which is the null date
    // returned for a cell left empty.
    const QDate date(*digits / 10000, *digits / 100 % 100, *digits % 100);
    if (*digits != 0 && !date.isValid())
        return std::nullopt;
    return date;
}

std::optional<QVariant> decode_date_time(QByteArrayView cell)
{
    constexpr quint32 last_day = 5'373'484; // 31 December 9999
    constexpr quint32 whole_day = 86'400'000;
    const auto day = qFromLittleEndian<quint32>(cell.data());
    const auto milliseconds = qFromLittleEndian<quint32>(cell.data() + 4);
    // Must come before the range check: eight blanks would read as day 538,976,288 and count as
    // damage.
    if (day == 0 || trimmed(cell).isEmpty())
        return QDateTime();
    if (day > last_day || milliseconds >= whole_day)
        return std::nullopt;
    // Day 2,451,545 with 43,200,000 milliseconds is noon on 1 January 2000.
    return QDateTime(QDate::fromJulianDay(day), QTime::fromMSecsSinceStartOfDay(int(milliseconds)));
}

std::optional<QVariant> decode_logical(char letter)
{
    const auto is_one_of = [letter](std::string_view letters) { return letters.find(letter) != letters.npos; };
    if (is_one_of("TtYy"))
        return true;
    // A cell never filled in, blank or "?", becomes false and not null.
    if (is_one_of("FfNn?") || is_padding(letter))
        return false;
    return std::nullopt;
}

} // namespace

DbfReader::DbfReader(const QString& path) : path_(existing_table(path)), file_(path_)
{
    const QByteArray header = file_.read(0, dbf::header_size, "the header");
    const quint8 first_byte = header[0];
    if (std::ranges::count(first_bytes, first_byte) == 0)
        file_.fail(QString("it is not a DBF table of a known level (first byte %1).").arg(hex(first_byte)));
    count_ = qFromLittleEndian<quint32>(header.constData() + 4);
    header_length_ = qFromLittleEndian<quint16>(header.constData() + 8);
    row_length_ = qFromLittleEndian<quint16>(header.constData() + 10);

    const char* code_page = code_page_name(header[29]);
    if (!code_page)
        file_.fail(QString("its code page (mark %1) is not supported.").arg(hex(header[29])));
    // Set before read_fields(), which decodes the field names with it.
    code_page_ = CodePage(code_page);
    is_windows_1252_ = qstrcmp(code_page, "CP1252") == 0;

    // A header length below 32 leaves an empty list here, which read_fields() refuses.
    read_fields(file_.read(dbf::header_size, std::max(header_length_ - dbf::header_size, 0), "the header"));
    // Needs read_fields() first, which makes sure that the row length is at least 1; the check
    // divides by it.
    check_row_count();
    // A missing memo file matters only if a field points into it.
    if (std::ranges::any_of(places_, &Place::in_memo))
        open_memo_file(first_byte);
}

void DbfReader::read_fields(QByteArrayView descriptors)
{
    constexpr char nullable = 0x02;
    // Byte 0 of a row is its deletion mark. Fields of 10 and 8 bytes thus lie at 1 and 11, in rows
    // of 19 bytes.
    int offset = 1;
    // Numbers the flag bits across all fields in their order. If the first field is a nullable V,
    // it takes bit 0 for its length and bit 1 for null, and the next field goes on from 2.
    int bits = 0;
    for (; !descriptors.startsWith(dbf::end_of_fields); descriptors = descriptors.sliced(dbf::descriptor_size)) {
        if (descriptors.size() < dbf::descriptor_size)
            file_.fail("its header ends within the list of fields.");
        const QByteArrayView name = descriptors.first(qsizetype(qstrnlen(descriptors.data(), dbf::name_size)));
        // Widths are read as unsigned, so 200 does not turn negative. A C field with width 44 and
        // decimals 1 ends up 44 + 256 = 300 wide.
        DbfField field{code_page_.decode(trimmed(name)), descriptors[11], quint8(descriptors[16]),
                       quint8(descriptors[17])};
        // Texts of more than 255 characters keep the high byte of their length in place of the decimals.
        if (field.type == 'C')
            field.width += 256 * std::exchange(field.decimals, 0);
        if (!is_readable(field))
            file_.fail(QString("the field %1 has an unknown type or an impossible width.").arg(field.name));

        Place place{offset, field.width, is_memo(field)};
        offset += field.width;
        // This column holds the flag bits of the others. It takes up room in the row, so the
        // offset has already moved on, but it is not listed as a field.
        if (field.type == '0') {
            null_flags_ = place;
            continue;
        }
        if (field.type == 'V' || field.type == 'Q')
            place.short_bit = bits++;
        if (descriptors[18] & nullable)
            place.null_bit = bits++;
        fields_.push_back(field);
        places_.push_back(place);
    }

    if (fields_.empty())
        file_.fail("it has no fields.");
    // Once this holds, every place lies within the row, which cell() and flag() rely on.
    if (offset != row_length_)
        file_.fail(QString("its header gives rows of %1 bytes, but its fields take %2.").arg(row_length_).arg(offset));
    // Nine bits need two bytes. A table without the flags column passes, and flag() then answers
    // false throughout.
    if (null_flags_.width > 0 && bits > null_flags_.width * 8)
        file_.fail("it has too few null flags for its fields.");

    // Only a backlink and zeros may follow. Anything else is the start of the rows, which would all be read askew.
    const QByteArrayView rest =
        descriptors.sliced(descriptors.size() > dbf::backlink_size ? 1 + dbf::backlink_size : 1);
    if (std::ranges::count(rest, '\0') != rest.size())
        file_.fail("its header is shorter than it says.");
}

void DbfReader::check_row_count()
{
    const qint64 end = header_length_ + count_ * row_length_;
    // Used only in the message. With a header of 97 bytes, 5 rows of 20 should end at 197; a file
    // of 160 bytes holds (160 - 97) / 20 = 3 of them.
    const qint64 held = (file_.size() - header_length_) / row_length_;
    if (end > file_.size())
        file_.fail(QString("it is cut off after %1 of its %2 rows.").arg(held).arg(count_));
    // Old programs leave slack behind the end mark.
    if (end < file_.size() && file_.read(end, 1, "the end mark").front() != dbf::end_of_file)
        file_.fail(QString("it holds more than the %1 rows that its header counts.").arg(count_));
}

void DbfReader::open_memo_file(quint8 first_byte)
{
    using enum DbfMemoReader::Layout;
    const auto layout = first_byte == 0x83 ? terminated_dbt : first_byte == 0x8B ? counted_dbt : fpt;
    const QFileInfo table(path_);
    const QString name = dbf::memo_name(table, layout == fpt ? "fpt" : "dbt");
    const auto path = find_entry(table.path(), name);
    if (!path)
        file_.fail(QString("its memo file %1 is missing.").arg(name));
    memos_.emplace(*path, layout);
}

std::optional<int> DbfReader::find_field(const QString& name) const
{
    // Both names are cut to ten capitals, so a longer name finds its shortened field. If two
    // fields agree in these, the first is taken.
    const QString wanted = dbf_name(name);
    const auto found = std::ranges::find(fields_, wanted, [](const DbfField& field) { return dbf_name(field.name); });
    return found == fields_.end() ? std::nullopt : std::optional(int(found - fields_.begin()));
}

int DbfReader::field(const QString& name) const
{
    const auto index = find_field(name);
    if (!index)
        file_.fail(QString("it has no field %1.").arg(dbf_name(name)));
    return *index;
}

bool DbfReader::next(DeletedRows deleted)
{
    while (row_number_ < count_) {
        if (unread_.isEmpty()) {
            // Rows of 100 bytes come 2621 at a time, and the last chunk has what remains. A row
            // length has 16 bits, so at least four rows fit and the number is never 0.
            const qint64 rows = std::min<qint64>(dbf::chunk_size / row_length_, count_ - row_number_);
            // Replaces the memory that the views of earlier rows point into. A view from row_ or
            // cell() must therefore not be kept across next().
            chunk_ = file_.read(header_length_ + row_number_ * row_length_, rows * row_length_, "a row");
            unread_ = chunk_;
        }
        row_ = unread_.first(row_length_);
        unread_ = unread_.sliced(row_length_);
        // Counted before the checks, so messages number the rows from 1. Deleted rows count as
        // well, even if they are skipped.
        ++row_number_;

        if (row_.front() != dbf::live_row && !is_deleted())
            file_.fail(QString("row %1 is damaged.").arg(row_number_));
        if (deleted == DeletedRows::include || !is_deleted())
            return true;
    }
    return false;
}

bool DbfReader::is_deleted() const
{
    return row_.front() == dbf::deleted_row;
}

QVariant DbfReader::value(int field) const
{
    // Asked first, so that whatever is left in the cell of a null is never decoded or reported as
    // damage.
    if (flag(places_.at(field).null_bit))
        return {};
    auto value = decode(field);
    if (!value)
        fail_at(field);
    return std::move(*value);
}

QByteArray DbfReader::bytes(int field) const
{
    // A null gives an empty array, just as an empty memo does. Other cells come as stored, with
    // their padding and without decoding.
    if (flag(places_.at(field).null_bit))
        return {};
    return places_[field].in_memo ? memo(field).bytes : cell(field).toByteArray();
}

QVariantList DbfReader::row() const
{
    QVariantList values;
    values.reserve(std::ssize(fields_));
    for (int field = 0; field < std::ssize(fields_); ++field)
        values.append(value(field));
    return values;
}

bool DbfReader::flag(std::optional<int> bit) const
{
    // Bit 11 is bit 3 of the second flag byte, counted from the lowest.
    return bit && null_flags_.width > 0 && (quint8(row_[null_flags_.offset + *bit / 8]) >> (*bit % 8) & 1);
}

QByteArrayView DbfReader::cell(int field) const
{
    const Place& place = places_[field];
    const QByteArrayView whole = row_.sliced(place.offset, place.width);
    // A set bit means that the text is shorter than the field and that the last byte holds its
    // length: "abc" in a field of 10 has a 3 there. Without the bit the text fills the whole
    // width.
    if (!flag(place.short_bit))
        return whole;
    const int length = quint8(whole.back());
    // The last byte is taken by the length itself, so at most width - 1 bytes are left for
    // content.
    if (length >= place.width)
        fail_at(field);
    return whole.first(length);
}

DbfMemoReader::Memo DbfReader::memo(int field) const
{
    const QByteArrayView pointer = cell(field);
    // Stays empty if the digits cannot be read, which is damage. Block 0 is a valid answer and
    // means that the cell has no memo.
    std::optional<quint32> block;
    if (pointer.size() == 4) // binary, so that a single blank is block 32
        block = std::ranges::count(pointer, ' ') == 4 ? 0 : qFromLittleEndian<quint32>(pointer.data());
    else
        block = trimmed(pointer).isEmpty() ? 0 : parse<quint32>(trimmed(pointer));
    if (!block)
        fail_at(field);
    // memos_ is set whenever a field lies in a memo, because the constructor opens the file for
    // such fields.
    return *block == 0 ? DbfMemoReader::Memo{} : memos_->read(*block);
}

std::optional<QVariant> DbfReader::decode(int field) const
{
    const DbfField& description = fields_[field];
    if (places_[field].in_memo) {
        const auto [bytes, is_picture] = memo(field);
        // Only text in an M field is decoded. Pictures and the other memo types stay bytes, since
        // a conversion would spoil them.
        return description.type == 'M' && !is_picture ? QVariant(code_page_.decode(bytes)) : QVariant(bytes);
    }

    const QByteArrayView stored = cell(field);
    switch (description.type) {
    case 'C':
    case 'V':
        // Blanks at the front belong to the text and are kept.
        return code_page_.decode(without_padding(stored));
    case 'N':
    case 'F':
        return decode_number(stored, description.decimals);
    case 'D':
        return decode_date(stored);
    case 'T':
        return decode_date_time(stored);
    case 'L':
        return decode_logical(stored.front());
    case 'I':
        // Widened to the type that decode_number() uses for whole numbers.
        return qlonglong(qFromLittleEndian<qint32>(stored.data()));
    case 'B':
        return qFromLittleEndian<double>(stored.data());
    case 'Y':
        // Stored as a whole number of ten-thousandths: 123,500 is 12.35.
        return double(qFromLittleEndian<qint64>(stored.data())) / 10'000;
    default:
        // Only Q arrives here, as binary data already cut to its length by cell().
        return stored.toByteArray();
    }
}

void DbfReader::fail_at(int field) const
{
    // Both values go into one arg() call, so a "%2" within a field name is not taken for a
    // placeholder.
    file_.fail(QString("the field %1 of row %2 is damaged.").arg(fields_[field].name, QString::number(row_number_)));
}

} // namespace korvane
