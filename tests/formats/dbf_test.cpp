/*
 * Writes dBASE and FoxPro tables and reads them back, with Python's dbf and dbfread modules as
 * independent peers. The fixture keeps one table path in a temporary folder, which write(), read()
 * and most patches share; writing goes through a FailingDisk so that a test can make it fail
 * partway. Some forms are made by patching bytes of a finished table, so those tests depend on the
 * exact layout of header, field list and rows.
 */
#include "formats/dbf_reader.h"
#include "formats/dbf_writer.h"
#include "platform/paths.h"
#include "support/failing_disk.h"
#include "support/folders.h"
#include "support/peers.h"
#include "support/printers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <numeric>

namespace korvane::test {
namespace {

using namespace std::string_view_literals;

struct Dbf : testing::Test {
    void write(const std::vector<DbfField>& fields, const QList<QVariantList>& rows, DbfLevel level = DbfLevel::own)
    {
        DbfWriter writer(disk, table, fields, level);
        for (const QVariantList& row : rows)
            writer.add(row);
        writer.commit();
    }

    QList<QVariantList> read() const
    {
        QList<QVariantList> rows;
        for (DbfReader reader(table); reader.next();)
            rows.append(reader.row());
        return rows;
    }

    QString read_failure() const
    {
        try {
            read();
        } catch (const Failure& failure) {
            return failure.text();
        }
        return {};
    }

    /// Overwrites bytes of a file, or cuts it off if there are none.
    void patch(const QString& path, int offset, std::string_view bytes)
    {
        // An empty view means cutting off, so bytes that begin with a zero must be passed with the
        // sv suffix; as a plain literal they would count as empty.
        const QByteArray content = read_file(path);
        write_file(disk, path,
                   bytes.empty() ? content.first(offset) : QByteArray(content).replace(offset, bytes.size(), bytes));
    }

    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files); }

    // Members are initialised in this order, and the two paths below are built from the folder, so
    // it must stay ahead of them.
    QTemporaryDir folder;
    FailingDisk disk;
    QString table = folder.filePath("t.dbf");
    QString memos = folder.filePath("t.fpt");
};

TEST_F(Dbf, PeerReadsBothLevels)
{
    const QByteArray picture("\0\x1A\x81\xFF ", 5);
    for (const auto& [level, first_byte] : {std::pair{DbfLevel::own, "0x30"}, {DbfLevel::v2, "0xf5"}}) {
        // 9007199254740993 is 2 to the 53rd plus 1, which a double cannot hold, so integers must
        // not pass through one. At two decimals -0.001 is written as zero without a sign. The
        // field name is cut to ten characters.
        write({{"certi_person", 'C', 8}, {"n", 'N', 19}, {"x", 'N', 5, 2}, {"d", 'D'}, {"l", 'L'}, {"m", 'M'}},
              {{" é€‰ž", 9007199254740993LL, -1.5, QDate(2024, 2, 29), true, QString(70, 'a') + "\n’"},
               {"", {}, -0.001, QDate(), false, picture},
               {{}, -7, 3, {}, {}, ""}},
              level);
        EXPECT_EQ(run_python(R"(
import dbfread, sys
t = dbfread.DBF(sys.argv[1])
print(hex(t.header.dbversion), t.encoding, t.field_names[0])
for row in t: print(*map(repr, row.values())))",
                             {table}),
                  QString("%1 cp1252 CERTI_PERS\n"
                          "' é€‰ž' 9007199254740993 -1.5 datetime.date(2024, 2, 29) True '%2\\n’'\n"
                          "'' None 0.0 None False b'\\x00\\x1a\\x81\\xff '\n"
                          "'' -7 3.0 None False None\n")
                      .arg(first_byte, QString(70, 'a')));
        EXPECT_EQ(read().at(1).last(), QVariant(picture));
    }
}

TEST_F(Dbf, KeepsEveryRowOfAWideLongTable)
{
    std::vector<DbfField> fields;
    for (int field = 0; field < 255; ++field)
        fields.push_back({QString("f%1").arg(field), 'N', 4});
    QList<QVariantList> rows;
    for (int row = 0; row < 600; ++row)
        rows.append(QVariantList(255, row));
    write(fields, rows, DbfLevel::v2);
    EXPECT_EQ(read_file(table).at(0), 0x03);
    EXPECT_TRUE(read() == rows);
}

TEST_F(Dbf, RefusesWhatDoesNotFitAndLeavesNothing)
{
    // The sign takes a place, so -100 needs four, and 99.96 at one decimal rounds to 100.0, five
    // characters for a width of 4.
    const std::pair<DbfField, QVariant> cases[] = {
        {{"n", 'N', 3}, 1000},    {{"n", 'N', 3}, -100},  {{"n", 'N', 4, 1}, 99.96},  {{"n", 'N', 9}, qQNaN()},
        {{"n", 'N', 9}, "seven"}, {{"c", 'C', 2}, "abc"}, {{"d", 'D'}, "2023-02-30"}, {{"c", 'C', 255}, ""},
        {{"c", 'C', 9}, "Phở"},   {{"c", 'C', 9}, "😀"},   {{"m", 'M'}, "東京"}};
    for (const auto& [field, value] : cases) {
        // The memo field makes each refused write involve a second file, which must not stay
        // behind either.
        EXPECT_THROW(write({field, {"memo", 'M'}}, {{value, "memo"}}), Failure) << value.toString();
        EXPECT_TRUE(field.width > 254 || dbf_misfit(field, value)) << value.toString();
    }
    EXPECT_TRUE(failure_of([&] { write({{"c", 'C', 9}}, {{"Phở Ω"}}); }).contains("holds \"ởΩ\", which files in"));
    EXPECT_FALSE(dbf_misfit({"c", 'C', 9}, "Café ‰     ")) << "what the code page holds, and blanks after the width";
    // Both names are cut to repeat_fac and would clash.
    EXPECT_THROW(write({{"repeat_factors", 'L'}, {"repeat_factory", 'L'}}, {}), Failure);
    EXPECT_EQ(files(), QStringList());
}

// Windows reads the five bytes that code page 1252 leaves undefined as the control characters of their numbers.
TEST_F(Dbf, EveryByteOfTheCodePageComesBackUnchanged)
{
    QByteArray all(256, Qt::Uninitialized);
    std::iota(all.begin(), all.end(), char(0));
    const CodePage& code_page = CodePage::windows_1252();
    const QString text = code_page.decode(all);
    EXPECT_EQ(code_page.encode(text), all);
    EXPECT_EQ(code_page.lacking(text), "");
    EXPECT_EQ(text[0x80], QChar(0x20AC)); // the euro sign, as before
    for (const int undefined : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_EQ(text[undefined].unicode(), undefined);

    // As the central office's files may hold them: a peer's table with every byte but 0 in its texts, which a blank or
    // a zero at the end would pad.
    const QByteArray low = all.mid(1, 127), high = all.mid(128);
    run_python(R"(
import dbf, sys
t = dbf.Table(sys.argv[1], 'low C(127); high C(128)', dbf_type='db3', codepage='cp1252')
t.open(dbf.READ_WRITE); t.append(('<' * 127, '>' * 128)); t.close())",
               {table});
    // The filler texts lie side by side in the row and are as long as their replacement, so the
    // header stays right.
    write_file(disk, table, read_file(table).replace(QByteArray(127, '<') + QByteArray(128, '>'), low + high));
    const QVariantList row = read().value(0);
    EXPECT_EQ(row, (QVariantList{code_page.decode(low), code_page.decode(high)}));

    for (const DbfLevel level : {DbfLevel::v2, DbfLevel::own}) {
        write({{"low", 'C', 127}, {"high", 'C', 128}, {"m", 'M'}}, {row + QVariantList{text}}, level);
        EXPECT_TRUE(read_file(table).contains(low + high));
        EXPECT_EQ(read(), QList<QVariantList>{row + QVariantList{text}});
        // The peer returns raw bytes, as Python's cp1252 refuses the five undefined ones.
        EXPECT_EQ(run_python(R"(
import dbfread, sys
for row in dbfread.DBF(sys.argv[1], raw=True): print(row['LOW'].hex() + row['HIGH'].hex()))",
                             {table}),
                  (low + high).toHex() + '\n');
    }
}

TEST_F(Dbf, AFailedWriteKeepsTheEarlierTableWithItsMemos)
{
    write({{"m", 'M'}}, {{"earlier"}});
    // Each pass lets the disk fail at a later step. Table and memo file must stay old together,
    // since an old row pointing into a new memo file would yield the wrong text.
    for (int steps = 0; steps < 4; ++steps) {
        disk.fail_after(steps);
        EXPECT_THROW(write({{"m", 'M'}}, {{"later"}, {"still later"}}), Failure);
        EXPECT_EQ(read(), QList<QVariantList>{{"earlier"}}) << steps;
        EXPECT_EQ(files(), (QStringList{"t.dbf", "t.fpt"}));
    }
    disk.recover();
    // Only the case of the name differs, and the write must replace t.dbf and its memos rather
    // than put another pair beside them.
    table = folder.filePath("T.DBF");
    write({{"m", 'M'}}, {{"later"}});
    EXPECT_EQ(read(), QList<QVariantList>{{"later"}});
    EXPECT_EQ(files(), (QStringList{"t.dbf", "t.fpt"}));
}

TEST_F(Dbf, ReadsThePeersLevelsAndCodePages)
{
    for (const auto& [kind, code_page] : {std::pair{"db3", "cp437"}, {"fp", "cp850"}, {"vfp", "cp1252"}}) {
        run_python(R"(
import dbf, datetime, sys
t = dbf.Table(sys.argv[1], 'certi_pers C(9); n N(4,0); x N(6,2); d D; l L; m M', dbf_type=sys.argv[2], codepage=sys.argv[3])
t.open(dbf.READ_WRITE)
t.append(('gone',)); t.append(('Café', -12, 1.25, datetime.date(1999, 12, 31), True, 'ñ' * 600)); t.append()
dbf.delete(t[0]); t.close())",
                   {table, kind, code_page});
        EXPECT_EQ(read(), (QList<QVariantList>{{"Café", -12, 1.25, QDate(1999, 12, 31), true, QString(600, u'ñ')},
                                               {"", 0, 0.0, QDate(), false, ""}}))
            << kind;

        DbfReader reader(folder.filePath("T.DBF"));
        // The name is cut to ten characters and compared without case, but a mere beginning such
        // as certi does not match.
        EXPECT_EQ(reader.field("Certi_Person"), 0);
        EXPECT_THROW(reader.field("certi"), Failure);
        EXPECT_TRUE(reader.next(DeletedRows::include) && reader.is_deleted());
    }
}

// Texts longer than 255 characters keep the high byte of their length where other fields keep their decimals.
TEST_F(Dbf, ReadsTextsLongerThanAByteCounts)
{
    run_python(R"(
import dbf, sys
t = dbf.Table(sys.argv[1], 'big C(300); n N(5,2)', dbf_type='clp', codepage='cp1252')
t.open(dbf.READ_WRITE); t.append(('é' * 299 + '!', 1.5)); t.close())",
               {table});
    DbfReader reader(table);
    // 300 is 1 times 256 plus 44: the 44 sits in the width byte, the 1 in the decimals byte. The
    // number field's decimals must still count as decimals.
    EXPECT_EQ(reader.fields(), (std::vector<DbfField>{{"BIG", 'C', 300}, {"N", 'N', 5, 2}}));
    EXPECT_EQ(read(), (QList<QVariantList>{{QString(299, u'é') + '!', 1.5}}));
}

TEST_F(Dbf, ReadsThePeersBinaryTypesAndNulls)
{
    run_python(R"(
import dbf, datetime, sys
t = dbf.Table(sys.argv[1], 'a C(2) null; c C(2) null; i I; f F(6,1); b B; y Y; t T; g G', dbf_type='vfp')
t.open(dbf.READ_WRITE)
t.append(('a', dbf.Null, -7, 2.5, 0.1, 12.5, datetime.datetime(2020, 1, 2, 3, 4, 5), b'\0\x81')); t.close())",
               {table});
    EXPECT_EQ(read(), (QList<QVariantList>{
                          {"a", {}, -7, 2.5, 0.1, 12.5, QDateTime({2020, 1, 2}, {3, 4, 5}), QByteArray("\0\x81", 2)}}));
}

// The peer writes neither of the next two, so they are made by hand.
TEST_F(Dbf, ReadsVaryingTextAndBlobsWithoutAnEndMark)
{
    write({{"v", 'C', 4}, {"w", 'M'}, {"_NullFlags", 'C', 1}}, {{"ab \x02", "blob", "\x01"}, {"abcd", "", "\x02"}});
    patch(table, 0, "\x32");
    // Field entries are 32 bytes each after a header of 32, with the type letter at byte 11.
    patch(table, 32 + 11, "V");
    patch(table, 64 + 11, "W");
    patch(table, 96 + 11, "0");
    patch(table, int(read_file(table).size()) - 1, {});
    // In the first row the last byte of v gives its length, 2; in the second, v is full and has no
    // length byte.
    EXPECT_EQ(read(), (QList<QVariantList>{{"ab", QByteArray("blob")}, {"abcd", QByteArray()}}));
}

TEST_F(Dbf, ReadsCountedDbtMemos)
{
    // The ten characters stand for a block number in text, here block 1, once the type is changed
    // to M.
    write({{"m", 'C', 10}}, {{"1"}}, DbfLevel::v2);
    patch(table, 0, "\x8B");
    patch(table, 32 + 11, "M");
    EXPECT_TRUE(read_failure().contains("memo file t.dbt is missing"));

    const QString dbt = folder.filePath("T.DBT");
    // Block 1 starts at 512. Its length, 0x0C, counts the 8 bytes ahead of the text, so 4 are left
    // for the text and slack is not read. The next line sets the block size at byte 20 to 0x0200,
    // which is 512.
    write_file(disk, dbt, QByteArray(512, '\0').append("\xFF\xFF\x08\0\x0C\0\0\0textslack"sv));
    patch(dbt, 21, "\x02");
    EXPECT_EQ(read(), QList<QVariantList>{{"text"}});
}

TEST_F(Dbf, NamesTheFileAndTheTrouble)
{
    // Header, two field entries, the end of the field list and 263 further bytes make 360. A row
    // is a deletion mark, 8 bytes of date and 4 of memo block, so 13 bytes: offset 13 is the
    // second row's mark, and offset 5 is the month of the first date.
    constexpr int rows = 32 + 2 * 32 + 1 + 263;
    // 360 is 0x0168, so 0x69 at offset 8 claims one byte too many for the header. In the memo file
    // 576 is block 9 at 64 bytes a block, the place of the second memo.
    const struct {
        QString file;
        int offset;
        std::string_view bytes;
        const char* trouble;
    } cases[] = {
        {table, 20, {}, "the header reaches beyond"},
        {table, rows + 20, {}, "cut off after 1 of its 2 rows"},
        {table, 0, "P", "first byte 0x50"},
        {table, 4, "\xFF\xFF\xFF\xFF", "cut off after 2"},
        {table, 4, "\x01", "more than the 1 rows"},
        {table, 8, "\x69", "shorter than it says"},
        {table, 8, "\0\0"sv, "within the list of fields"},
        {table, 10, "\0\0"sv, "rows of 0 bytes"},
        {table, 32 + 16, "\x07", "impossible width"},
        {table, rows + 13, "x", "row 2 is damaged"},
        {table, rows + 5, "13", "field D of row 1"},
        {memos, 6, "\0\0"sv, "no block size"},
        {memos, 512 + 4, "\xFF\xFF\xFF\xFF", "a memo reaches beyond"},
        {memos, 576, {}, "block 9, which is outside"},
    };
    for (const auto& c : cases) {
        write({{"d", 'D'}, {"m", 'M'}}, {{QDate(2020, 1, 1), "one"}, {QDate(), "two"}});
        patch(c.file, c.offset, c.bytes);
        const QString text = read_failure();
        EXPECT_TRUE(text.contains(c.file) && text.contains(c.trouble)) << c.trouble << " / " << text;
    }
}

} // namespace
} // namespace korvane::test
