/*
 * Turns rows of QVariants into a DBF table and, where there are memo fields, an .fpt file beside
 * it. The constructor settles the field widths and writes provisional headers that count no rows.
 * A row then runs from add() through try_add() and encode() into row_, and on to unwritten_, which
 * goes to disk in chunks; a memo is written at once and leaves only its block number in the row.
 * finish() writes the headers again with the final counts, and commit() puts the files in place.
 * dbf_misfit() uses the same encoders to put a refusal into words.
 */
#include "formats/dbf_writer.h"

#include "formats/bytes.h"
#include "formats/code_page.h"
#include "formats/dbf_layout.h"
#include "platform/paths.h"

#include <QDir>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <filesystem>

namespace korvane {
namespace {

constexpr int max_fields = 255;
constexpr int max_text_width = 254;
constexpr int max_number_width = 20;
constexpr int memo_block_size = 64;
constexpr char windows_1252_mark = 0x03;

/// `path`, spelled as it is on disk if it exists in any letter case.
QString as_on_disk(const QString& path)
{
    const QFileInfo file(path);
    return is_reachable(path) ? find_entry(file.path(), file.fileName()).value_or(path) : path;
}

bool is_blank(const QVariant& value)
{
    return value.isNull() || (value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty());
}

// The view borrows from `text`, which must outlive it. Only spaces at the end are dropped; tabs
// and line breaks stay.
QStringView unpadded(const QString& text)
{
    QStringView view = text;
    while (view.endsWith(u' '))
        view.chop(1);
    return view;
}

// An empty array stands for a blank, nullopt for a value that is no finite number. The digits may
// still be wider than the field, which the callers check.
std::optional<QByteArray> encode_number(const QVariant& value, const DbfField& field)
{
    if (is_blank(value))
        return QByteArray();
    // A double would lose the last digits of a long whole number.
    if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int) {
        QByteArray digits = QByteArray::number(value.toLongLong());
        if (field.decimals > 0)
            digits.append('.').append(field.decimals, '0');
        // Digits that are too wide go on to the path below, which can still save a character: 0
        // with width 3 and 2 decimals is "0.00" here and ".00" there.
        if (digits.size() <= field.width)
            return digits;
    }

    bool is_number = false;
    const double number = value.toDouble(&is_number);
    if (!is_number || !std::isfinite(number))
        return std::nullopt;
    QByteArray digits = QByteArray::number(number, 'f', field.decimals);
    // Rounding can leave a minus before nothing: -0.004 with 2 decimals comes out as "-0.00" and
    // is stored as "0.00".
    if (digits.startsWith('-') && digits.toDouble() == 0)
        digits.remove(0, 1);
    // The zero before the point is given up only when room is short: -0.5 with width 4 and 2
    // decimals turns from "-0.50" into "-.50".
    if (digits.size() > field.width && (digits.startsWith("0.") || digits.startsWith("-0.")))
        digits.remove(digits.indexOf('0'), 1);
    return digits;
}

std::optional<QByteArray> encode_date(const QVariant& value)
{
    const QDate date = value.toDate();
    // An invalid QDate or a blank is an empty date; anything else that yields no date, such as the
    // text "soon", is refused.
    if (!date.isValid())
        return value.typeId() == QMetaType::QDate || is_blank(value) ? std::optional(QByteArray()) : std::nullopt;
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    if (year < 1 || year > 9999)
        return std::nullopt;
    // Years before 1000 need the leading zero to fill eight digits: 5 March 987 gives 9870305,
    // stored as "09870305".
    return QByteArray::number(year * 10000 + month * 100 + day).rightJustified(8, '0');
}

} // namespace

DbfWriter::DbfWriter(Disk& disk, const QString& path, std::vector<DbfField> fields, DbfLevel level, QDate today)
    : fields_(std::move(fields)), level_(level), today_(today), table_(disk, as_on_disk(path)),
      next_block_(dbf::memo_header_size / memo_block_size)
{
    // The order matters: header() needs the row length that settle_fields() works out, and looks
    // at memos_ to choose the first byte, so the memo file is opened before the table's header is
    // written.
    settle_fields();
    if (std::ranges::count(fields_, 'M', &DbfField::type) > 0) {
        const QFileInfo table(table_.path());
        memos_.emplace(disk, as_on_disk(table.dir().filePath(dbf::memo_name(table, "fpt"))));
        memos_->write(memo_header());
    }
    table_.write(header());
}

/// Gives the fields the names and widths that they have in the file.
void DbfWriter::settle_fields()
{
    if (fields_.empty() || fields_.size() > max_fields)
        fail(QString("a table has 1 to %1 fields, not %2.").arg(max_fields).arg(fields_.size()));

    QSet<QString> names;
    // The first byte of a row is its deletion mark, so the fields start after it.
    int row_length = 1;
    for (DbfField& field : fields_) {
        // Names are compared in the form the file will carry, since different names may become
        // equal there.
        field.name = dbf_name(field.name);
        if (field.name.isEmpty() || names.contains(field.name))
            fail(QString("the field name \"%1\" is empty or used twice.").arg(field.name));
        names.insert(field.name);

        if (field.type != 'N')
            field.decimals = 0;
        // D, L and M have fixed widths, whatever the caller gave. A memo pointer is a binary
        // quint32 of 4 bytes at the own level and decimal digits at the other, where 10 hold even
        // the largest, 4294967295.
        if (field.type == 'D')
            field.width = 8;
        else if (field.type == 'L')
            field.width = 1;
        else if (field.type == 'M')
            field.width = level_ == DbfLevel::own ? 4 : 10;
        else if (field.type != 'C' && field.type != 'N')
            fail(QString("the field %1 has a type that cannot be written.").arg(field.name));

        const int widest = field.type == 'N' ? max_number_width : max_text_width;
        // A width must exceed the decimals to leave room for the point: width 3 with 2 decimals
        // holds ".25". As decimals are at least 0, this also rules out a width of 0.
        if (field.decimals < 0 || field.width <= field.decimals || field.width > widest)
            fail(QString("the field %1 has an impossible width.").arg(field.name));
        row_length += field.width;
    }
    row_.resize(row_length);
}

QByteArray DbfWriter::header() const
{
    constexpr char has_memos = 0x02;
    const bool own = level_ == DbfLevel::own;
    const int backlink = own ? dbf::backlink_size : 0;
    // The 1 is the mark that ends the field list. The length depends on nothing that changes after
    // construction, so finish() can put a new header exactly over the first.
    const auto length = quint16(dbf::header_size + fields_.size() * dbf::descriptor_size + 1 + backlink);
    const quint8 first_byte = own ? 0x30 : memos_ ? 0xF5 : 0x03;

    QByteArray bytes;
    append_little_endian(bytes, first_byte, quint8(today_.year() - 1900), quint8(today_.month()), quint8(today_.day()),
                         count_, length, quint16(row_.size()));
    // The values above take 12 bytes; 16 zeros, the memo flag, the code page mark and 2 more zeros
    // make 32.
    bytes.append(16, '\0').append(own && memos_ ? has_memos : '\0').append(windows_1252_mark).append(2, '\0');

    // Offsets count from the deletion mark at 0: fields of widths 10, 8 and 5 lie at 1, 11 and 19.
    quint32 offset = 1;
    for (const DbfField& field : fields_) {
        bytes += CodePage::windows_1252().encode(field.name).leftJustified(dbf::name_size, '\0');
        append_little_endian(bytes, quint8(field.type), offset, quint8(field.width), quint8(field.decimals));
        bytes.append(14, '\0');
        offset += field.width;
    }
    return bytes.append(dbf::end_of_fields).append(backlink, '\0');
}

// Numbers here are big-endian, unlike those of the table. The first is the next free block, which
// is final only when finish() writes this header again.
QByteArray DbfWriter::memo_header() const
{
    QByteArray bytes(dbf::memo_header_size, '\0');
    qToBigEndian(next_block_, bytes.data());
    qToBigEndian<quint16>(memo_block_size, bytes.data() + 6);
    return bytes;
}

void DbfWriter::add(const QVariantList& row)
{
    if (const auto field = try_add(row)) {
        const QVariant& value = row[*field];
        // The refused row was not counted, so its number is count_ + 1. "is too wide" is used when
        // dbf_misfit() has no reason to give.
        fail(QString("the value \"%1\" of row %2 does not fit the field %3: it %4.")
                 .arg(value.toString(), QString::number(count_ + 1), fields_[*field].name,
                      dbf_misfit(fields_[*field], value).value_or("is too wide")));
    }
}

std::optional<int> DbfWriter::try_add(const QVariantList& row)
{
    if (finished_)
        fail("a row came after its end.");
    if (row.size() != std::ssize(fields_))
        fail(QString("row %1 has %2 values for %3 fields.").arg(count_ + 1).arg(row.size()).arg(fields_.size()));

    // row_ is only a scratch buffer, refilled with blanks for each row, so short values need no
    // padding. A refused row leaves unwritten_ and count_ untouched.
    char* out = row_.fill(' ').data();
    *out++ = dbf::live_row;
    for (int field = 0; field < std::ssize(fields_); ++field) {
        const DbfField& described = fields_[field];
        const auto bytes = encode(described, row[field]);
        if (!bytes || bytes->size() > described.width)
            return field;
        // Text starts at the left edge of its field, other values end at the right: "42" in a
        // field 5 wide follows three blanks.
        std::ranges::copy(*bytes, described.type == 'C' ? out : out + described.width - bytes->size());
        out += described.width;
    }

    unwritten_ += row_;
    ++count_;
    if (unwritten_.size() >= dbf::chunk_size) {
        table_.write(unwritten_);
        unwritten_.resize(0);
    }
    return std::nullopt;
}

std::optional<QByteArray> DbfWriter::encode(const DbfField& field, const QVariant& value)
{
    switch (field.type) {
    case 'C':
        return CodePage::windows_1252().encode_exactly(unpadded(value.toString()));
    case 'N':
        return encode_number(value, field);
    case 'D':
        return encode_date(value);
    case 'L':
        return value.toBool() ? QByteArrayLiteral("T") : QByteArrayLiteral("F");
    // Only M arrives here, as settle_fields() lets no other type through, and with an M field the
    // constructor has opened memos_.
    default:
        return add_memo(value);
    }
}

/// Writes a memo and returns what points to it; empty if it is a text that the code page cannot hold.
std::optional<QByteArray> DbfWriter::add_memo(const QVariant& value)
{
    const bool is_picture = value.typeId() == QMetaType::QByteArray;
    const auto text = is_picture ? std::nullopt : CodePage::windows_1252().encode_exactly(value.toString());
    if (!is_picture && !text)
        return std::nullopt;
    const QByteArray content = is_picture ? value.toByteArray() : *text;
    // Block 0 means that there is no memo. No real memo can have that number, because the file's
    // header lies there.
    const quint32 block = content.isEmpty() ? 0 : next_block_;
    if (block != 0) {
        // Rounds up to whole blocks, since pointers count blocks. With a prefix of 8 bytes, 56
        // bytes of content fill one block of 64 and 57 take two. The length stored below leaves
        // out the padding.
        const qsizetype blocks = (dbf::memo_prefix_size + content.size() + memo_block_size - 1) / memo_block_size;
        QByteArray memo(blocks * memo_block_size, '\0');
        qToBigEndian(is_picture ? dbf::picture_memo : dbf::text_memo, memo.data());
        qToBigEndian(quint32(content.size()), memo.data() + 4);
        std::ranges::copy(content, memo.data() + dbf::memo_prefix_size);
        memos_->write(memo);
        next_block_ += blocks;
    }

    // At the own level an empty memo is four zero bytes; at the other it is an empty array, which
    // try_add() leaves as blanks.
    QByteArray pointer;
    if (level_ == DbfLevel::own)
        append_little_endian(pointer, block);
    else if (block != 0)
        pointer.setNum(block);
    return pointer;
}

void DbfWriter::finish()
{
    // commit() calls this again after an explicit finish(), so the end mark and the final headers
    // are written only the first time.
    if (!std::exchange(finished_, true)) {
        table_.write(unwritten_.append(dbf::end_of_file));
        rewrite_start(table_, header());
        if (memos_)
            rewrite_start(*memos_, memo_header());
    }
    if (memos_)
        memos_->finish();
    table_.finish();
}

void DbfWriter::commit()
{
    finish();
    if (memos_)
        commit_with_memos();
    else
        table_.commit();
}

/// Two files cannot be renamed in one step, and a table read with another's memo file gives wrong texts without any
/// error. So the earlier memo file goes first and the new one comes last, and the earlier pair is kept until then.
void DbfWriter::commit_with_memos()
{
    namespace fs = std::filesystem;
    const auto native = [](const QString& path) { return fs::path(QFile::encodeName(path).toStdString()); };
    const fs::path table = native(table_.path()), old_table = native(table_.path() + ".old");
    const fs::path memos = native(memos_->path()), old_memos = native(memos_->path() + ".old");
    const bool had_table = QFileInfo(table_.path()).isFile();
    const bool had_memos = QFileInfo(memos_->path()).isFile();

    std::error_code error, ignored;
    if (had_table) {
        // A hard link cannot be made over an existing name, so a leftover copy goes first. The
        // link keeps the earlier table readable under its own name as well.
        fs::remove(old_table, ignored);
        fs::create_hard_link(table, old_table, error);
        if (error) // memory sticks have no links
            fs::copy_file(table, old_table, error);
    }
    if (had_memos && !error)
        fs::rename(memos, old_memos, error);
    // Nothing has been replaced yet: the earlier table and memo file still have their names, and
    // only the extra copy is removed.
    if (error) {
        fs::remove(old_table, ignored);
        fail(QString::fromStdString(error.message()) + '.');
    }

    const auto forget_earlier_pair = [&] {
        fs::remove(old_table, ignored);
        fs::remove(old_memos, ignored);
    };
    try {
        // Between these two steps the new table has no memo file, which a reader reports, whereas
        // the earlier memo file would give it wrong texts.
        table_.commit();
        memos_->commit();
    } catch (const Failure&) {
        // The table goes back before its memos, and if that fails the memos stay aside, so that
        // they never join the new table.
        if (had_table)
            fs::rename(old_table, table, error);
        else if (fs::is_regular_file(table, ignored))
            fs::remove(table, error);
        if (had_memos && !error)
            fs::rename(old_memos, memos, error);
        // If table_.commit() failed, both names may still be links to one file, and a POSIX rename
        // then leaves both in place; this removes the spare one. After a failed restoration the
        // *.old files are kept.
        if (!error)
            forget_earlier_pair();
        throw;
    }
    forget_earlier_pair();
}

void DbfWriter::fail(const QString& trouble) const
{
    throw unwritable(table_.path(), trouble);
}

// Encodes numbers and dates just as the writer does, so both judge alike, but writes no memo.
// Logical values and pictures always pass.
std::optional<QString> dbf_misfit(const DbfField& field, const QVariant& value)
{
    const bool is_text = field.type == 'C' || (field.type == 'M' && value.typeId() != QMetaType::QByteArray);
    if (is_text) {
        const QString text = value.toString();
        if (const QString lacked = CodePage::windows_1252().lacking(text); !lacked.isEmpty())
            return QString("holds \"%1\", which files in code page 1252 (Western European) cannot carry").arg(lacked);
        // Characters can be counted for bytes here, because the text is known by now to fit code
        // page 1252, which has one byte for each.
        if (field.type == 'C' && unpadded(text).size() > field.width)
            return QString("is %1 characters long, where the field holds %2")
                .arg(unpadded(text).size())
                .arg(field.width);
    } else if (field.type == 'N') {
        const auto digits = encode_number(value, field);
        if (!digits)
            return QString("is not a number");
        if (digits->size() > field.width)
            return QString("takes %1 characters, where the field holds %2").arg(digits->size()).arg(field.width);
    } else if (field.type == 'D' && !encode_date(value)) {
        return QString("is not a date of the years 1 to 9999");
    }
    return std::nullopt;
}

} // namespace korvane
