#include "printing/listing.h"

#include "records/text.h"

namespace korvane {
namespace {

bool is_number(const QVariant& value)
{
    const int type = value.typeId();
    return type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Double;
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

void add_table(Pager& pager, Rows& rows, const Progress& progress)
{
    const QVariantList first = rows.size() > 0 ? rows.values(0) : QVariantList();
    Band heading{.fill = print_style::tint, .padding = 3};
    Band detail{.padding = 2};
    for (const Column& column : rows.columns()) {
        const Qt::Alignment align =
            is_number(first.value(qsizetype(detail.cells.size()))) ? Qt::AlignRight : Qt::AlignLeft;
        const qreal share = column.width + 1.5; // the gap between columns does not grow with them
        heading.cells.push_back({column.heading, share, print_style::column_heading, align | Qt::AlignBottom});
        detail.cells.push_back({{}, share, print_style::small, align});
    }

    pager.begin_group({heading});
    for (int row = 0; row < rows.size(); ++row) {
        const QVariantList values = rows.values(row);
        for (std::size_t column = 0; column < detail.cells.size(); ++column)
            detail.cells[column].text = display_text(values.value(qsizetype(column)));
        detail.fill = row % 2 == 1 ? print_style::stripe : QColor();
        pager.add(detail);
        progress(row + 1, rows.size());
    }
    if (rows.size() == 0)
        pager.add({.cells = {{.text = "No records.", .style = print_style::note}}, .padding = 6});
    pager.add({.rule = print_style::rule});
    pager.end_group();
}

Band total_band(const QString& text)
{
    return {.cells = {{.text = text, .style = print_style::strong, .align = Qt::AlignRight}}, .space_before = 3};
}

Document listing(Installation& site, const ReportHeading& heading, Rows& rows, const QString& total_caption,
                 const Progress& progress)
{
    Pager pager = report_pager(site, heading);
    add_table(pager, rows, progress);
    pager.add(total_band(QString("%1 %L2").arg(total_caption).arg(rows.size())));
    return std::move(pager).finish();
}

} // namespace korvane
