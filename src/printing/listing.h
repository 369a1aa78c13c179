#pragma once

#include "database/rows.h"
#include "platform/progress.h"
#include "printing/pager.h"
#include "records/installation.h"

namespace korvane {

/// What stands at the top of a management report or a list.
struct ReportHeading {
    QString title;
    QStringList choices; ///< What the report was run with, a line each.
    QSizeF size = letter_portrait;
};

/// Pages with the heading, the agency's name and the day of printing.
Pager report_pager(Installation& site, const ReportHeading& heading);

/// Adds a table whose headings repeat on every page. Numbers are aligned on the right.
void add_table(Pager& pager, Rows& rows, const Progress& progress = no_progress);
/// A closing line such as "Total: 12".
Band total_band(const QString& text);

/// A whole list: the heading, the table and the number of its rows after `total_caption`.
Document listing(Installation& site, const ReportHeading& heading, Rows& rows,
                 const QString& total_caption = "Total:", const Progress& progress = no_progress);

} // namespace korvane
