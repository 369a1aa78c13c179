#pragma once

#include "formats/spreadsheet_writer.h"

#include <vector>

namespace korvane {

/// Excel 5 workbooks: BIFF5 records in a compound file. Made by SpreadsheetWriter::create().
class XlsWriter final : public SpreadsheetWriter {
public:
    XlsWriter(Disk& disk, const QString& path, const QStringList& headings);

    void commit() override;

private:
    struct Sheet {
        int rows = 0;
        qint64 cell_bytes = 0;
    };

    void begin_sheet() override;
    QByteArray converted(const QString& text) const override;
    QString sheet_place() const override;
    void write_text(Cell cell, const QByteArray& text) override;
    void write_number(Cell cell, double number) override;
    void write_date(Cell cell, int serial) override;
    void write_logical(Cell cell, bool value) override;
    void end_row() override;
    void end_sheet() override;

    QByteArray workbook_records() const;
    QByteArray sheet_opening(const Sheet& sheet) const;

    AtomicFile file_;
    /// A workbook begins with the places of all its sheets, so their cells wait beside it. Never committed.
    AtomicFile cells_;
    std::vector<Sheet> sheets_;
    std::vector<int> widths_; ///< Of each column, in characters.
    QByteArray row_;
};

} // namespace korvane
