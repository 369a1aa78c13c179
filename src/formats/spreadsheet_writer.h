#pragma once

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

    /// How many texts so far were longer than a cell (255 characters in xls, 238 in wk1). They end in "...".
    qint64 shortened_texts() const { return shortened_texts_; }

protected:
    struct Limits {
        int rows = 0;
        int text_length = 0;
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
    virtual void write_text(Cell cell, const QString& text) = 0;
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
    qint64 shortened_texts_ = 0;
};

} // namespace korvane
