#pragma once

#include "printing/pager.h"
#include "widgets/theme.h"

// The kinds of band that the sections of an inspection report are made of.

namespace korvane {

inline constexpr TextStyle alarm_style{.bold = true, .color = colors::danger};
/// What a reading that was not entered shows, in every kind of reading.
inline const QString not_entered = "–";

/// A reading stored as text: blank if it was not entered, otherwise as typed, a zero included.
QString reading_text(const QString& reading);

struct Fact {
    QString label;
    QString text;
    qreal share = 1;
};

/// Framed boxes side by side, each a value under its label.
Band facts_band(const std::vector<Fact>& facts);
Band text_band(const QString& text, const TextStyle& style = print_style::body);

/// One column of a table in a report.
struct ReportColumn {
    QString heading;
    qreal share;
    Qt::Alignment align = Qt::AlignLeft;
};

/// A table under a section's title. Both are repeated on every page that the table runs on to.
void add_section_table(Pager& pager, const QString& title, const QString& remark,
                       const std::vector<ReportColumn>& columns, std::vector<std::vector<Cell>> rows);

} // namespace korvane
