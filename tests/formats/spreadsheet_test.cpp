/*
 * Writes small xls and wk1 files through SpreadsheetWriter and lets other programs, ssconvert and
 * Python's xlrd, say what is in them. The fixture gives each test its own folder and a disk that
 * can be told to fail. Rows count only once commit has been called, after which altered() tells
 * which cells could not be kept as given.
 */
#include "formats/spreadsheet_writer.h"
#include "platform/paths.h"
#include "support/failing_disk.h"
#include "support/peers.h"
#include "support/printers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvane::test {
namespace {

using enum SpreadsheetFormat;

struct Spreadsheet : testing::Test {
    // The name depends on the format alone, so a second call with the same format replaces the
    // file of the first. The numbers run from 0 to count - 1 below a header "n".
    QString write_numbers(SpreadsheetFormat format, int count)
    {
        const QString path = folder.filePath("t" + file_extension(format));
        const auto writer = SpreadsheetWriter::create(format, disk, path, {"n"});
        for (int number = 0; number < count; ++number)
            writer->add({number});
        writer->commit();
        return path;
    }

    QString csv(const QString& path) { return run_peer("ssconvert", {"-T", "Gnumeric_stf:stf_csv", path, "fd://1"}); }

    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files); }

    QTemporaryDir folder;
    FailingDisk disk;
};

TEST_F(Spreadsheet, PeersSeeEachValueAsItsKind)
{
    for (const auto format : {xls, wk1}) {
        const QString path = folder.filePath("t" + file_extension(format));
        const auto writer = SpreadsheetWriter::create(format, disk, path, {"a", "b", "c", "d", "e"});
        writer->add({"007", "=1+1", "Café", -2.5, QDate(2024, 2, 29)});
        // The null date and the bytes come out as empty cells. The day in 1899 arrives as text in
        // ISO form, while the date of 2024 is a real date that the peer formats itself.
        writer->add({true, QDate(), QByteArray("picture"), QDate(1899, 1, 2), QString(300, 'x')});
        writer->commit();
        // Only the text of 300 letters counts as altered. It is cut to 252 letters and three dots
        // in xls (255) and to 235 and three dots in wk1 (238).
        EXPECT_EQ(writer->altered().size(), 1u);
        EXPECT_EQ(csv(path), QString("a,b,c,d,e\n007,=1+1,Café,-2.5,2024/02/29\n%1,,,1899-01-02,%2...\n")
                                 .arg(format == xls ? "TRUE" : "1", QString(format == xls ? 252 : 235, 'x')));
    }
    EXPECT_EQ(
        run_python("import xlrd, sys; b = xlrd.open_workbook(sys.argv[1]); print(b.biff_version, b.sheets()[0].row(1))",
                   {folder.filePath("t.xls")}),
        "50 [text:'007', text:'=1+1', text:'Café', number:-2.5, xldate:45351.0]\n");
}

TEST_F(Spreadsheet, MeasuresATextAsItsCodePageHoldsItAndNamesEachThatItChanges)
{
    const QString emoji = "\U0001F35C"; // two halves of UTF-16, one "?" in the file
    struct Case {
        SpreadsheetFormat format;
        QString text;
        QString read; ///< As the peer reads the cell.
        QString lacking;
        int kept;
    };
    const int xls_cell = 255;
    const int wk1_cell = 238;
    for (const Case& c : {
             // 254 letters and an emoji are 256 units of UTF-16 but 255 characters in the file, so
             // nothing is cut. One letter more, as in the next case, passes the limit, and the
             // emoji is still named as lacking although the cut removes it.
             Case{xls, QString(xls_cell - 1, 'x') + emoji, QString(xls_cell - 1, 'x') + '?', emoji, 0},
             {xls, QString(xls_cell, 'x') + emoji, QString(xls_cell - 3, 'x') + "...", emoji, xls_cell},
             {xls, "5 € and “quotes”", "5 € and “quotes”", "", 0},
             {xls, "Ω" + QString(xls_cell - 1, 'x'), "?" + QString(xls_cell - 1, 'x'), "Ω", 0},
             {wk1, QString(wk1_cell - 1, 'x') + emoji, QString(wk1_cell - 1, 'x') + '?', emoji, 0},
             {wk1, QString(wk1_cell - 2, 'x') + "\r\ny", QString(wk1_cell - 2, 'x') + " y", "", 0},
             {wk1, QString(wk1_cell + 1, 'x'), QString(wk1_cell - 3, 'x') + "...", "", wk1_cell},
             {wk1, "5 € and Café", "5 ? and Café", "€", 0},
         }) {
        const QString path = folder.filePath("t" + file_extension(c.format));
        const auto writer = SpreadsheetWriter::create(c.format, disk, path, {"plain", "changed"});
        writer->add({"first", "row"});
        writer->add({"Café", c.text});
        writer->commit();
        const std::string shown = (file_extension(c.format) + ' ' + c.text.left(40)).toStdString();
        EXPECT_EQ(csv(path).split(u'\n').value(2).remove(u'"'), "Café," + c.read) << shown;

        // A line break turned into a blank, as in the "\r\ny" case, is not reported as a change.
        const bool changed = !c.lacking.isEmpty() || c.kept > 0;
        ASSERT_EQ(writer->altered().size(), changed ? 1u : 0u) << shown;
        if (!changed)
            continue;
        const AlteredCell& cell = writer->altered().front();
        EXPECT_EQ(cell.file, QFileInfo(path).fileName());
        // The row counts the header and starts at 1, the written row leaves the header out, and
        // the column starts at 0.
        EXPECT_EQ(std::tuple(cell.row, cell.written, cell.column), std::tuple(3, 2, 1));
        EXPECT_EQ(cell.text, c.text);
        EXPECT_EQ(cell.lacking, c.lacking) << shown;
        EXPECT_EQ(cell.kept, c.kept) << shown;
    }
}

TEST_F(Spreadsheet, AWorkbookGoesOnInFurtherSheets)
{
    // A sheet holds 16384 rows, one of them the repeated header. 32767 numbers therefore fill two
    // sheets with 16383 each and leave one for the third.
    EXPECT_EQ(run_python(R"(
import xlrd, sys
for s in xlrd.open_workbook(sys.argv[1]).sheets(): print(s.nrows, *(s.cell_value(r, 0) for r in (0, 1, -1))))",
                         {write_numbers(xls, 2 * 16383 + 1)}),
              "16384 n 0.0 16382.0\n16384 n 16383.0 32765.0\n2 n 32766.0 32766.0\n");
}

TEST_F(Spreadsheet, AWorksheetGoesOnInFurtherFilesWhichAShorterOneRemoves)
{
    // The first file takes 8191 numbers, 0 to 8190, below its header, and number 8191 opens the
    // second. Writing just 8191 afterwards must also delete that second file.
    EXPECT_TRUE(csv(write_numbers(wk1, 8192)).endsWith("\n8189\n8190\n"));
    EXPECT_EQ(csv(folder.filePath("t.part2.wk1")), "n\n8191\n");
    write_numbers(wk1, 8191);
    EXPECT_EQ(files(), QStringList{"t.wk1"});
}

TEST_F(Spreadsheet, AFailedWriteKeepsTheEarlierFile)
{
    for (const auto format : {xls, wk1}) {
        // The disk is shared by both rounds, so the failure set for xls has to be lifted before
        // wk1 writes its first file.
        disk.recover();
        const QString path = write_numbers(format, 0);
        disk.fail_after(1);
        EXPECT_THROW(write_numbers(format, 9000), Failure);
        EXPECT_EQ(csv(path), "n\n");
    }
    // Nothing half-written stays behind, not even for wk1, where 9000 numbers would need a second
    // file.
    EXPECT_EQ(files(), (QStringList{"t.wk1", "t.xls"}));
}

} // namespace
} // namespace korvane::test
