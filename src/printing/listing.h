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
    int group_columns = 0; ///< For listing(); see add_table().
};

/// Pages with the heading, the agency's name and the day of printing.
Pager report_pager(Installation& site, const ReportHeading& heading);

/// Adds a table whose headings repeat on every page. Numbers are aligned on the right. The first `group_columns` are
/// not printed on each row but as a line above each run of rows that agree in them, which each page that the run goes
/// on to repeats, marked as continued.
void add_table(Pager& pager, Rows& rows, const Progress& progress = no_progress, int group_columns = 0);
/// A closing line such as "Total: 12". It does not stand alone at the top of a page.
Band total_band(const QString& text);

/// A whole list: the heading, the table and the number of its rows after `total_caption`.
Document listing(Installation& site, const ReportHeading& heading, Rows& rows,
                 const QString& total_caption = "Total:", const Progress& progress = no_progress);

} // namespace korvane
