/*
 * Lays out the inspection frequency figures as a printed report. A shared summary opens both
 * variants with the choices made, a table of figures by risk, the medians of the overdue groups
 * and a total line. The short report finishes there, while the full one goes on with a table of
 * establishments, their inspection dates and the days between them. The figures must already be
 * sorted by the calculation, since groups and medians are taken from them here.
 */
#include "report_programs/inspection_frequency/layouts/inspection_freq_report.h"

#include "printing/listing.h"
#include "records/text.h"

namespace korvane {
namespace {

// Describes the choice in four lines for the report heading, with a wording for each restriction
// that was not set.
QStringList choice_lines(const FrequencyChoice& choice)
{
    // The texts stand in the order of the kinds' numbers, which start at 1: number 1 takes the
    // first text. A new kind needs its text at the matching place.
    const QStringList zoptiontext = {"Food and Beverage", "Lodging", "Mobile Home/RCA", "Swimming Pools/Spa",
                                     "Youth Camps"};
    return {zoptiontext[kind(choice.kind).number() - 1] + ", full inspections",
            choice.timeline ? date_text(choice.timeline->first) + " thru " + date_text(choice.timeline->second)
                            : "All Dates",
            choice.county ? proper_case(choice.county->cnty_name) : "All Counties",
            choice.profile_only ? "Profile Records Only" : "All Records"};
}

// Builds the table sideways: each line is one figure, and each column a risk, with all risks
// together at the end.
void add_figures_by_risk(Pager& pager, const Frequency& frequency)
{
    std::vector<Column> columns = {{{}, {}, 40}};
    QVariantList limits = {"Days allowed between inspections"};
    for (const FrequencyRisk& risk : frequency_risks) {
        columns.push_back({risk.name + QString(" Risk")});
        // Headings and limits come from the same array that sizes by_risk, so the columns agree
        // with the figures added below. All risks together have no single limit, so that line ends
        // one cell early.
        limits << risk.limit;
    }
    columns.push_back({"All Risk"});

    std::vector<QVariantList> lines;
    // std::invoke lets a figure be a data member, a method or a lambda taking the intervals. Each
    // result is rounded to a whole number, so an average of 365.5 days prints as 366.
    const auto add = [&](const QString& caption, auto figure) {
        QVariantList line = {caption};
        for (const IntervalFigures& risk : frequency.by_risk)
            line << qRound(double(std::invoke(figure, risk)));
        lines.push_back(line << qRound(double(std::invoke(figure, frequency.all_risks))));
    };
    add("Total inspections", &IntervalFigures::inspections);
    lines.push_back(limits);
    add("Average days between inspections", &IntervalFigures::average);
    add("Overdue inspections", &IntervalFigures::overdue);
    add("% of inspections overdue", &IntervalFigures::percent_overdue);
    add("Overdue by 1 to 30 days", [](const IntervalFigures& risk) { return risk.group(0).size(); });
    add("Overdue by 31 to 60 days", [](const IntervalFigures& risk) { return risk.group(1).size(); });
    add("Overdue by more than 60 days", [](const IntervalFigures& risk) { return risk.group(2).size(); });
    add("Median days overdue", [](const IntervalFigures& risk) { return median(risk.days_over); });

    ValueRows rows(columns, lines);
    pager.add(section_band("Intervals by Risk"));
    add_table(pager, rows);
}

void add_medians_by_group(Pager& pager, const IntervalFigures& all)
{
    // Taking a span lets the same function serve a group and the complete list. An empty group
    // shows 0 for both its count and its median.
    const auto line = [](const QString& caption, std::span<const int> days_over) {
        return QVariantList{caption, int(days_over.size()), median(days_over)};
    };
    ValueRows rows({{"Days over", {}, 60}, {"Inspections"}, {"Median Days Over"}},
                   std::vector{line("1 to 30 days", all.group(0)), line("31 to 60 days", all.group(1)),
                               line("More than 60 days", all.group(2)), line("All overdue", all.days_over)});
    pager.add(section_band("Overdue Inspections of All Risks"));
    add_table(pager, rows);
}

// Returns the pager unfinished, so that the full report can add its establishments after the
// summary.
Pager summary(Installation& site, const QString& title, const FrequencyChoice& choice, const Frequency& frequency)
{
    Pager pager = report_pager(site, {title, choice_lines(choice)});
    add_figures_by_risk(pager, frequency);
    add_medians_by_group(pager, frequency.all_risks);
    // The base is the count of all inspections, those without a known risk included, so this
    // percentage can be lower than the one for all risks in the table. The last percent sign of
    // the pattern is printed as it stands.
    pager.add(total_band(QString("%L1 of %L2 inspections overdue: %3%")
                             .arg(frequency.all_risks.overdue())
                             .arg(frequency.all_insp_count)
                             .arg(qRound(frequency.percent_overdue()))));
    return pager;
}

// Needs at least one date, which holds for each timeline because only groups with inspections get
// one. The number in brackets is the days since the date before it, and is 0 for two inspections
// on one day. The no-break space keeps a date and its number together when the cell wraps.
QString dates_with_intervals(const std::vector<QDate>& dates)
{
    QString text = date_text(dates.front());
    for (std::size_t index = 1; index < dates.size(); ++index)
        text += QString(",  %1\u00a0(%2)").arg(date_text(dates[index])).arg(dates[index - 1].daysTo(dates[index]));
    return text;
}

} // namespace

Document inspection_freq_report_sum(Installation& site, const FrequencyChoice& choice, const Frequency& frequency)
{
    return summary(site, "Inspection Frequency Summary", choice, frequency).finish();
}

Document inspection_freq_report(Installation& site, const FrequencyChoice& choice, const Frequency& frequency,
                                const Progress& progress)
{
    std::vector<QVariantList> lines;
    for (const Timeline& each : frequency.insp_freq) {
        // The cells follow the order of the columns declared below. An establishment without an
        // interval longer than zero days, such as one with a single inspection, gets an empty
        // average instead of 0.
        lines.push_back({each.cnty_name, each.city, each.licennum, each.name + u'\n' + each.addr1, each.hazard,
                         dates_with_intervals(each.dates), int(each.dates.size()),
                         each.average > 0 ? QVariant(qRound(each.average)) : QVariant()});
    }
    ValueRows rows({{"County"},
                    {"City"},
                    {"Number", {}, 7},
                    {"Establishment", {}, 28},
                    {"Risk", {}, 4},
                    {"Full Inspections (days since the one before)", {}, 48},
                    {"Count", {}, 5},
                    {"Average Days", {}, 8}},
                   std::move(lines));

    Pager pager = summary(site, "Inspection Frequency Report", choice, frequency);
    pager.add(section_band("Establishments"));
    add_table(pager, rows, progress, 2);
    pager.add(total_band(QString("Total establishments: %L1").arg(rows.size())));
    // Finishing consumes the pager, so everything must have been added before this point.
    return std::move(pager).finish();
}

} // namespace korvane
