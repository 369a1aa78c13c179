/*
 * Keeps one uncommitted file for each sheet and fills the last of them row by row.
 */
#pragma once

#include "formats/code_page.h"
#include "formats/spreadsheet_writer.h"

#include <deque>

namespace korvane {

/// Lotus 1-2-3 worksheets, one file a sheet. Made by SpreadsheetWriter::create().
class Wk1Writer final : public SpreadsheetWriter {
public:
    Wk1Writer(Disk& disk, const QString& path, const QStringList& headings);

    void commit() override;

private:
    void begin_sheet() override;
    QByteArray converted(const QString& text) const override;
    QString sheet_place() const override;
    void write_text(Cell cell, const QByteArray& text) override;
    void write_number(Cell cell, double number) override;
    void write_date(Cell cell, int serial) override;
    void write_logical(Cell cell, bool value) override;
    void end_row() override;
    void end_sheet() override;

    QByteArray opening_records() const;
    // Numbers start at 1, which is path() itself.
    QString part_path(size_t number) const;

    static const CodePage& code_page();

    Disk& disk_;
    // The last one belongs to the current sheet. A deque grows without moving the parts it already
    // holds.
    std::deque<AtomicFile> parts_;
    // The records of the row in progress, emptied by end_row().
    QByteArray row_;
};

} // namespace korvane
