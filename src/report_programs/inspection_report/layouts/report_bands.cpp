/*
 * Supplies the building blocks of report sections: a row of labelled boxes, a plain text band and
 * a titled table whose heading bands open a pager group that its rows then fill.
 */
#include "report_programs/inspection_report/layouts/report_bands.h"

namespace korvane {

Band facts_band(const std::vector<Fact>& facts)
{
    Band band{.framed = true, .padding = 3};
    for (const Fact& fact : facts)
        band.cells.push_back({.text = fact.text, .share = fact.share, .label = fact.label});
    return band;
}

QString reading_text(const QString& reading)
{
    const QString text = reading.trimmed();
    return text.isEmpty() ? not_entered : text;
}

Band text_band(const QString& text, const TextStyle& style)
{
    return {.cells = {{.text = text, .style = style}}, .padding = 4};
}

void add_section_table(Pager& pager, const QString& title, const QString& remark,
                       const std::vector<ReportColumn>& columns, std::vector<std::vector<Cell>> rows)
{
    Band section = section_band(title);
    section.cells.front().more.push_back({remark, print_style::strong});
    section.rule = {};
    Band headings{.fill = print_style::tint, .padding = 3};
    for (const ReportColumn& column : columns)
        headings.cells.push_back({column.heading, column.share, print_style::column_heading, column.align});

    pager.begin_group({section, headings});
    for (std::vector<Cell>& cells : rows) {
        // Rows carry only content. Share and alignment come from the column at the same index,
        // which lines the cells up under their headings, so each row needs at least as many cells
        // as there are columns.
        for (std::size_t index = 0; index < columns.size(); ++index) {
            cells[index].share = columns[index].share;
            cells[index].align = columns[index].align;
        }
        pager.add({.cells = std::move(cells), .rule = print_style::rule, .padding = 3.5});
    }
    pager.end_group();
}

} // namespace korvane
