/*
 * Lays the questions out as a two-column table, with a heading row and then a row for each
 * question in the order given. The heading and the rows use the same shares, 5 to 1, so their
 * columns line up.
 */
#include "report_programs/statistics/layouts/statistics_page.h"

#include "printing/listing.h"
#include "records/text.h"

namespace korvane {

Document statistics_page(Installation& site, const std::vector<AnsweredQuestion>& answers)
{
    const Setup setup = site.setup();
    Pager pager =
        report_pager(site, {"Database Statistics", {"Inspector: " + join_filled({setup.insp, setup.insp_id}, ", ")}});
    pager.add({.cells = {{"Question", 5, print_style::column_heading},
                         {"Total", 1, print_style::column_heading, Qt::AlignRight}},
               .fill = print_style::tint,
               .padding = 5});
    for (const AnsweredQuestion& each : answers) {
        // Empty choices print as "Not asked", but the answer beside them is printed all the same.
        const Paragraph choices{each.choices.isEmpty() ? "Not asked" : each.choices, print_style::note};
        pager.add({.cells = {{.text = each.question, .share = 5, .style = {.size = 11}, .more = {choices}},
                             {each.answer, 1, print_style::title, Qt::AlignRight}},
                   .rule = print_style::rule,
                   .padding = 9});
    }
    return std::move(pager).finish();
}

} // namespace korvane
