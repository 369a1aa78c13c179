/*
 * Turns rows of records into a printable document. listing() runs the whole path: report_pager()
 * opens the pages with the title and agency, add_table() passes the rows to the Pager as bands,
 * total_band() closes with their count, and finish() hands the pages over. The Pager holds all
 * layout state between these steps, so they must run in that order on the same one.
 */
#include "printing/listing.h"

#include "records/text.h"

namespace korvane {
namespace {

// The first value that is not null decides for the whole column, so blanks at the top do not
// matter. A column with nothing but nulls in the first 100 rows counts as text and is aligned on
// the left.
bool holds_numbers(Rows& rows, int column)
{
    constexpr int rows_to_look_at = 100;
    for (int row = 0; row < std::min(rows.size(), rows_to_look_at); ++row) {
        if (const int type = rows.value(row, column).typeId(); type != QMetaType::UnknownType)
            return type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Double;
    }
    return false;
}

QString group_text(const QVariantList& values)
{
    QStringList texts;
    for (const QVariant& value : values)
        texts << proper_case(display_text(value));
    return join_filled(texts, "  \u203a  ");
}

} // namespace

Pager report_pager(Installation& site, const ReportHeading& heading)
{
    const Setup setup = site.setup();
    const Cell agency{.text = setup.name,
                      .share = 2,
                      .style = print_style::strong,
                      .align = Qt::AlignRight,
                      .more = {{setup.name2, print_style::note}}};
    Cell title{.text = heading.title, .share = 3, .style = print_style::title};
    for (const QString& choice : heading.choices)
        title.more.push_back({choice, print_style::note});

    // The choices can be long lists, so they flow with the first page instead of heading every one.
    const Band gap{.min_height = 6};
    Pager pager({
        .title = heading.title,
        .size = heading.size,
        .first_header = {Band{}},
        .header = {{.cells = {{heading.title, 3, print_style::section},
                              {setup.name, 2, print_style::note, Qt::AlignRight}},
                    .rule = print_style::accent},
                   gap},
        .footer = "Printed " + date_text(site.today()),
    });
    pager.add({.cells = {title, agency}, .rule = print_style::accent, .padding = 4});
    pager.add(gap);
    return pager;
}

void add_table(Pager& pager, Rows& rows, const Progress& progress, int group_columns)
{
    Band heading{.fill = print_style::tint, .padding = 3};
    Band detail{.padding = 2};
    for (int index = group_columns; index < std::ssize(rows.columns()); ++index) {
        const Column& column = rows.columns()[index];
        const Qt::Alignment align = holds_numbers(rows, index) ? Qt::AlignRight : Qt::AlignLeft;
        // Widths of 4 and 20 give shares of 5.5 and 21.5.
        const qreal share = column.width + 1.5; // the gap between columns does not grow with them
        heading.cells.push_back({column.heading, share, print_style::column_heading, align | Qt::AlignBottom});
        detail.cells.push_back({{}, share, print_style::small, align});
    }

    pager.begin_group({heading});
    QString group;
    for (int row = 0, stripe = 0; row < rows.size(); ++row, ++stripe) {
        const QVariantList values = rows.values(row);
        // group_columns must not exceed the number of values in a row, as first() requires. Only
        // neighbouring rows are compared, so rows must arrive sorted by their group columns or a
        // group's line appears more than once.
        if (const QString text = group_text(values.first(group_columns)); text != group) {
            group = text;
            stripe = 0;
            pager.begin_subgroup({{.cells = {{.text = group, .style = print_style::strong}},
                                   .rule = print_style::rule,
                                   .space_before = 5,
                                   .marks_continuation = true}});
        }
        // The one detail band serves as a template: its texts are replaced for each row, while
        // shares, styles and alignment stay.
        for (int cell = 0; cell < std::ssize(detail.cells); ++cell)
            detail.cells[cell].text = display_text(values.value(group_columns + cell));
        // The stripe count restarts with each group, so the first row under a group's line is
        // plain and the second is shaded. The plain case must set an empty colour, or the fill of
        // the row before would remain.
        detail.fill = stripe % 2 == 1 ? print_style::stripe : QColor();
        pager.add(detail);
        progress(row + 1, rows.size());
    }
    if (rows.size() == 0)
        pager.add({.cells = {{.text = "No records.", .style = print_style::note}}, .padding = 6});
    // The closing rule goes along with the last row, so it cannot stand alone at the top of a
    // page.
    pager.add({.rule = print_style::rule, .keep_with_previous = true});
    pager.end_group();
}

Band total_band(const QString& text)
{
    return {.cells = {{.text = text, .style = print_style::strong, .align = Qt::AlignRight}},
            .space_before = 3,
            .keep_with_previous = true};
}

Document listing(Installation& site, const ReportHeading& heading, Rows& rows, const QString& total_caption,
                 const Progress& progress)
{
    Pager pager = report_pager(site, heading);
    add_table(pager, rows, progress, heading.group_columns);
    // %L2 writes the count with the locale's digit grouping, such as 1,234.
    pager.add(total_band(QString("%1 %L2").arg(total_caption).arg(rows.size())));
    return std::move(pager).finish();
}

} // namespace korvane
