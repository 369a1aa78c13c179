#pragma once

#include "formats/code_page.h"
#include "platform/atomic_file.h"

#include <QStringList>
#include <QVariant>
#include <memory>

namespace korvane {

enum class SpreadsheetFormat {
    xls, ///< Excel 5. After 16,384 rows it goes on in a further sheet.
    wk1, ///< Lotus 1-2-3. After 8,192 rows NAME.wk1 goes on in NAME.part2.wk1 and so forth.
};

/// ".xls" or ".wk1".
QString file_extension(SpreadsheetFormat format);
/// The code page of the format's texts, as the user knows it: "code page 1252 (Western European)".
QString code_page_words(SpreadsheetFormat format);

/// A text that its cell holds otherwise than it was given.
struct AlteredCell {
    QString file;       ///< The file's name, without its folder, and the sheet if it is not the first.
    int row = 0;        ///< As the sheet numbers it: 1 is the headings.
    qint64 written = 0; ///< The row as add() took it, from 1; 0 is the headings.
    int column = 0;     ///< From 0.
    QString text;       ///< Whole, as it was given.
    QString lacking;    ///< The characters that the format's code page lacks, each once. The cell has "?" for each.
    int kept = 0;       ///< What a cell holds, if the converted text was longer. It ends in "..." after fewer.
};

/// Writes rows under a heading row, which every further sheet or file repeats, in constant memory. Without commit(),
/// nothing is left behind and an earlier file stays as it was. Everything here throws a Failure that names the file.
class SpreadsheetWriter {
public:
    /// `path` includes the extension. Takes 1 to 256 headings.
    static std::unique_ptr<SpreadsheetWriter> create(SpreadsheetFormat format, Disk& disk, const QString& path,
                                                     const QStringList& headings);
    virtual ~SpreadsheetWriter() = default;
    Q_DISABLE_COPY_MOVE(SpreadsheetWriter)

    /// Takes one value a heading. A QString stays text whatever it looks like; numbers, bools and QDates become the
    /// format's own. A blank, and a QByteArray, leave the cell empty. What the format cannot hold exactly (a date
    /// before March 1900, a whole number of more than 15 digits) is written as text.
    void add(const QVariantList& row);
    virtual void commit() = 0;

    /// The texts so far that a cell holds with "?" for a character of another code page, or cut short because in the
    /// format's code page they were longer than a cell (255 characters in xls, 238 in wk1), in their order.
    const std::vector<AlteredCell>& altered() const { return altered_; }

protected:
    struct Limits {
        int rows = 0;
        int text_length = 0;
        const CodePage* code_page = nullptr;
    };
    struct Cell {
        quint16 row = 0;
        quint16 column = 0;
    };

    SpreadsheetWriter(const QString& path, const QStringList& headings, Limits limits);

    const QString& path() const { return path_; }
    int columns() const { return int(headings_.size()); }
    /// The rows of the current sheet, with its heading row.
    int rows() const { return rows_; }

    virtual void begin_sheet() = 0;
    /// `text` as the format's code page writes it, whole.
    virtual QByteArray converted(const QString& text) const = 0;
    /// The name of the current sheet's file, and the sheet if it is not the first.
    virtual QString sheet_place() const = 0;
    /// Takes a text as converted() gave it, no longer than a cell.
    virtual void write_text(Cell cell, const QByteArray& text) = 0;
    virtual void write_number(Cell cell, double number) = 0;
    /// `serial` counts the days from 30 December 1899.
    virtual void write_date(Cell cell, int serial) = 0;
    virtual void write_logical(Cell cell, bool value) = 0;
    virtual void end_row() = 0;
    virtual void end_sheet() = 0;

private:
    void start_sheet();
    void write_row(const QVariantList& row);
    void write_value(Cell cell, const QVariant& value);

    QString path_;
    QVariantList headings_;
    Limits limits_;
    int rows_ = 0;
    qint64 written_ = 0;
    std::vector<AlteredCell> altered_;
};

} // namespace korvane
