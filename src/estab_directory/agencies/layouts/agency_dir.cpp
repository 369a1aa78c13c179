/*
 * Lays out the printed agency directory. Each agency becomes two bands, a tinted one with its name
 * and number and one with three blocks of details, and a total closes the report. Missing values
 * are turned into empty strings on the way, so that a label is not printed without its value.
 */
#include "estab_directory/agencies/layouts/agency_dir.h"

#include "printing/listing.h"
#include "records/text.h"

namespace korvane {
namespace {

// An empty text gives an empty string, label and all: "Fax: " with no number yields nothing.
QString labelled(const QString& label, const QString& text)
{
    return text.isEmpty() ? QString() : label + text;
}

Cell block(const QString& label, const QStringList& lines)
{
    return {.text = join_filled(lines, "\n"), .label = label};
}

// keep_with_next stops a page break from parting the name from the details below it.
Band name_band(const Agency& a)
{
    return {.cells = {{.text = a.agency, .share = 4, .style = print_style::strong},
                      {.text = labelled("Agency ", a.agency_num), .align = Qt::AlignRight}},
            .fill = print_style::tint,
            .space_before = 8,
            .keep_with_next = true};
}

// An agency with an unknown county code still shows the code, as in "County: 99"; with neither
// name nor code the county line drops out.
Band details_band(const Agency& a)
{
    const QString town = city_line(a.city, a.state, a.zip);
    const QString county = join_filled({proper_case(a.cnty_name), a.cnty_code}, ", ");
    return {.cells = {block("Address", {a.address, town, labelled("County: ", county)}),
                      block("Contact Person",
                            {a.person, labelled("Phone: ", a.phone), labelled("Fax: ", a.fax), a.agency_ema}),
                      block("Consulting Inspector", {a.consult_s, a.consult_l, labelled("Phone: ", a.consult_fo),
                                                     labelled("Fax: ", a.consult_fa), a.consult_em})}};
}

} // namespace

// An empty list still gives a document, with "Total agencies: 0". finish() consumes the pager, so
// every band has to be added before it.
Document agency_dir(Installation& site, const std::vector<Agency>& agencies)
{
    Pager pager = report_pager(site, {"Agency Contact Directory"});
    for (const Agency& agency : agencies) {
        pager.add(name_band(agency));
        pager.add(details_band(agency));
    }
    pager.add(total_band(QString("Total agencies: %1").arg(agencies.size())));
    return std::move(pager).finish();
}

} // namespace korvane
