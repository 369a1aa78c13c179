/*
 * Lays out the counted forms as printable documents. Each public function opens a pager with the
 * county and year in its title, adds one band per row and finishes the pager into a Document.
 * Captions and figures pass through line() and figure(), so all the forms treat blanks and
 * alignment alike, and nothing is counted here.
 */
#include "report_programs/county_reports/layouts/chsreport.h"

#include "printing/listing.h"
#include "records/text.h"

namespace korvane {
namespace {

Pager form_pager(Installation& site, const CountyRun& run, const QString& title)
{
    const QString county =
        run.cnty_code.isEmpty() ? "All" : QString("%1 (%2)").arg(proper_case(run.cnty_name), run.cnty_code);
    return report_pager(site,
                        {title, {"County: " + county, "Year: " + (run.year ? QString::number(*run.year) : "All")}});
}

// An empty count prints as nothing, which keeps it distinct from a printed 0. "%L1" groups digits
// by the default locale, so 1234 becomes "1,234" in US English. A plain int converts to the
// optional by itself.
QString figure(std::optional<int> count)
{
    return count ? QString("%L1").arg(*count) : QString();
}

/// A caption, and figures aligned on the right.
Band line(const QString& caption, const QStringList& figures, const TextStyle& style = print_style::body)
{
    // The caption gets 2.4 against 1 for each figure, so a heading and its rows line up only when
    // they pass the same number of figures.
    Band band{.cells = {{caption, 2.4, style, Qt::AlignBottom}}, .rule = print_style::rule, .padding = 3.5};
    for (const QString& text : figures)
        band.cells.push_back({text, 1, style, Qt::AlignRight | Qt::AlignBottom});
    return band;
}

Band heading(const QString& caption, const QStringList& columns)
{
    // Built on line() so that its cells match those of the rows below; only the style, the fill
    // and the tie to the next band differ.
    Band band = line(caption, columns, print_style::column_heading);
    band.fill = print_style::tint;
    band.keep_with_next = true;
    return band;
}

} // namespace

Document chsreport(Installation& site, const CountyRun& run, const std::vector<Form5aLine>& lines)
{
    // The hash is const, so looking up a hazard that is not listed adds nothing and gives an empty
    // caption.
    static const QHash<QString, QString> risks = {{"H", "High risk"}, {"M", "Medium risk"}, {"L", "Low risk"}};
    Pager pager = form_pager(site, run, "Form 5a: Establishments and Inspections");
    pager.add(heading("Program", {"Establish-\nments\n(1)", "All\nInspections\n(2)", "Full\n(3)", "Follow-Up\n(4)",
                                  "Construction\n(5)", "Plans\nReviewed\n(9)"}));
    for (const Form5aLine& each : lines) {
        // An empty hazard marks a program's all-risks line, printed strong under the program's
        // name; the hazard lines below it are indented and plain.
        const bool whole = each.hazard.isEmpty();
        pager.add(line(whole ? each.program : "    " + risks[each.hazard],
                       {figure(each.establishments), figure(each.inspections), figure(each.full),
                        figure(each.follow_up), figure(each.construction), figure(each.plans)},
                       whole ? print_style::strong : print_style::body));
    }
    // The pager is given up here, so every band has to be added before this.
    return std::move(pager).finish();
}

Document chsreport6a(Installation& site, const CountyRun& run, const Form6a& form)
{
    Pager pager = form_pager(site, run, "Form 6a: Risk Factor Compliance");
    // The pointer to member selects the announced or the unannounced half of each row, so one
    // lambda prints both sections from the same rows.
    const auto add_visits = [&](const QString& title, int total, FactorCompliance RiskFactorRow::*visit_kind) {
        pager.add(section_band(QString("%1 full food inspections: %2").arg(title, figure(total))));
        pager.add(heading("Risk Factor", {"Not in Compliance", "In Compliance", "% in Compliance", "Occurrences"}));
        for (const RiskFactorRow& row : form.rows) {
            const FactorCompliance& c = row.*visit_kind;
            // Without inspections there is no share in compliance, and 0.0 would read as none complying.
            const QString percent = total > 0 ? QString::number(c.percent, 'f', 1) : QString("\u2013");
            pager.add(line(row.number + ". " + row.name,
                           {figure(c.notcomply), figure(c.totalcomply), percent, figure(c.occurrences)}));
        }
    };
    add_visits("Announced", form.announced, &RiskFactorRow::announced);
    add_visits("Unannounced", form.unannounced, &RiskFactorRow::unannounced);
    return std::move(pager).finish();
}

Document chsreport6b(Installation& site, const CountyRun& run, const Forms6bAnd7& forms)
{
    Pager pager = form_pager(site, run, "Forms 6b and 7: Lodging and Well Water");
    const auto add_counts = [&](const QString& title, const std::vector<CountLine>& lines) {
        pager.add(section_band(title));
        // Comparing addresses singles out the first line, which holds the overall count, even if
        // another line had the same content. With an empty list the body never runs, so front() is
        // not called on an empty vector.
        for (const CountLine& each : lines)
            pager.add(line(each.caption, {figure(each.count)},
                           &each == &lines.front() ? print_style::strong : print_style::body));
    };
    add_counts("Form 6b: Lodging inspections by score", forms.lodging);
    add_counts("Form 7: Bacteriological well-water samples", forms.coliform);
    add_counts("Form 7: Nitrate well-water samples", forms.nitrates);
    return std::move(pager).finish();
}

} // namespace korvane
