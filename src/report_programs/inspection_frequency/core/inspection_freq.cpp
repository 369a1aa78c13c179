/*
 * Measures the days between successive full inspections of each establishment and compares them
 * with the limit for the risk. The chosen inspections are read in order of establishment and date,
 * gathered into one group per establishment and counted both by risk and for all risks, while
 * licensed establishments also get a timeline for the detailed report. The lists of overdue days
 * are sorted only at the end, and the groups and medians depend on that order. The finished
 * figures can also be turned into rounded rows for a workbook.
 */
#include "report_programs/inspection_frequency/core/inspection_freq.h"

#include "database/condition.h"

#include <QHash>
#include <QSet>

namespace korvane {
namespace {

// One inspection as the counting sees it. The hazard comes from the inspection report, or from the
// licence when inspection_freq() judges by today's risk.
struct FullInspection {
    QString cnty_name, hazard;
    QDate date;
};

/// What the report shows of a licence: the first row of each number.
struct Licence {
    QString city, name, addr1, hazard;
};

QHash<QString, Licence> licences(Database& db)
{
    QHash<QString, Licence> found;
    for (Query row = db.query("SELECT estab, city, name, addr1, hazard FROM licenz ORDER BY rowid"); row.next();) {
        // A number can occur in several rows. The rowid order together with this test makes the
        // earliest row win, where a plain insert would let a later one replace it.
        if (const QString estab = row.text(0); !found.contains(estab))
            found.insert(estab, {row.text(1), row.text(2), row.text(3), row.text(4)});
    }
    return found;
}

/// The full inspections chosen, in the order of establishment, date and report.
Query select_all_temp(Database& db, const FrequencyChoice& choice)
{
    Condition where{"insptype = '1'"};
    if (choice.county)
        where &= {"h.cnty_code = ?", {choice.county->cnty_code}};
    if (choice.timeline)
        where &= {"inspdate > ? AND inspdate < ?", {choice.timeline->first, choice.timeline->second}};
    if (choice.profile_only)
        where &= {"licennum IN (SELECT estab FROM selected_estab WHERE selected)"};
    // CROSS JOIN makes SQLite read the inspections in the outer loop, and NOT INDEXED keeps it
    // from using an index on them. The ordering is essential to the caller, which detects a new
    // establishment by a change of number and takes neighbouring rows as successive inspections.
    return db.query(QString("SELECT licennum, cnty_name, h.hazard, inspdate FROM %1 h NOT INDEXED"
                            " CROSS JOIN fblcnty USING (cnty_code) WHERE %2 ORDER BY licennum, inspdate, rptnumber")
                        .arg(kind(choice.kind).header_table, where.sql),
                    where.arguments);
}

// Adds an inspection and the interval that follows it. Zero days means that no later inspection
// exists or that the next was on the same day; such an inspection counts, but adds no interval and
// so doesn't lower the average. With a limit of 365, an interval of 400 days is stored as 35 days
// over.
void count(IntervalFigures& figures, int days, int limit)
{
    ++figures.inspections;
    if (days <= 0)
        return;
    ++figures.intervals;
    figures.days += days;
    if (days > limit)
        figures.days_over.push_back(days - limit);
}

/// Counts one establishment's inspections, and returns the mean of its intervals.
double count_intervals(Frequency& frequency, const std::vector<FullInspection>& inspections)
{
    IntervalFigures own;
    for (auto each = inspections.begin(); each != inspections.end(); ++each) {
        // The last inspection has no successor and gets 0. Two high risk inspections 366 days
        // apart thus give two inspections, one interval and one entry of 1 day over.
        const int days = each + 1 == inspections.end() ? 0 : int(each->date.daysTo((each + 1)->date));
        // Passing the interval as its own limit means that nothing is overdue here; only the mean
        // is wanted.
        count(own, days, days);
        for (std::size_t risk = 0; risk < frequency_risks.size(); ++risk) {
            // An inspection whose hazard matches none of the three risks is left out of these
            // figures, but still counts in all_insp_count below.
            if (each->hazard == QLatin1String(frequency_risks[risk].hazard)) {
                count(frequency.by_risk[risk], days, frequency_risks[risk].limit);
                count(frequency.all_risks, days, frequency_risks[risk].limit);
            }
        }
    }
    frequency.all_insp_count += own.inspections;
    return own.average();
}

} // namespace

// Needs days_over ascending and an index from 0 to group_count - 1. The values 1, 30, 31 and 75
// fall into the groups {1, 30}, {31} and {75}. The span refers to days_over itself and is invalid
// once that vector changes.
std::span<const int> IntervalFigures::group(int index) const
{
    const auto above = [this](int days) { return std::ranges::upper_bound(days_over, days); };
    return {above(30 * index), index + 1 < group_count ? above(30 * (index + 1)) : days_over.end()};
}

// For an odd count both indexes meet on the middle value, and the added 1 is lost in the division:
// 5 gives 11 / 2 = 5. For an even count it rounds a half upward: 3 and 8 give 12 / 2 = 6.
int median(std::span<const int> values)
{
    return values.empty() ? 0 : (values[(values.size() - 1) / 2] + values[values.size() / 2] + 1) / 2;
}

bool Frequency::has_little_data() const
{
    for (int index = 0; index < IntervalFigures::group_count; ++index) {
        if (all_risks.group(index).empty())
            return true;
    }
    return std::ranges::any_of(by_risk, [](const IntervalFigures& risk) { return risk.overdue() == 0; });
}

Frequency inspection_freq(Database& db, const FrequencyChoice& choice)
{
    // The licences are read in one go: a lookup for each establishment costs SQLite a lock and a check of its journal.
    const QHash<QString, Licence> licence_of = licences(db);
    // This one combination leaves the non-licensed out and judges by today's risk.
    const bool from_directory = choice.kind == KindId::food && !choice.profile_only;

    Frequency frequency;
    const auto add_establishment = [&](const QString& licennum, const std::vector<FullInspection>& inspections) {
        // Counting comes before the licence lookup, so an establishment without a licence still
        // contributes to the figures although it gets no timeline.
        const double average = count_intervals(frequency, inspections);
        const auto licence = licence_of.constFind(licennum);
        if (licence == licence_of.cend())
            return;

        Timeline timeline{licennum, {}, licence->city, licence->name, licence->addr1, licence->hazard, {}, average};
        QSet<QString> county_names;
        for (const FullInspection& inspection : inspections) {
            timeline.dates.push_back(inspection.date);
            county_names << inspection.cnty_name;
        }
        // Inspections recorded under two counties give two timelines, each with all the dates. The
        // set has no fixed order, which the sort by county below makes harmless.
        for (const QString& name : county_names)
            frequency.insp_freq.emplace_back(timeline).cnty_name = name;
    };

    QString licennum;
    std::vector<FullInspection> inspections;
    for (Query row = select_all_temp(db, choice); row.next();) {
        // A change of number closes the group of the previous establishment. The group can be
        // empty, at the first row or when its inspections were skipped below.
        if (QString next = row.text(0); next != licennum) {
            if (!inspections.empty())
                add_establishment(licennum, inspections);
            inspections.clear();
            licennum = std::move(next);
        }
        FullInspection inspection{row.text(1), row.text(2), row.date(3)};
        if (from_directory) {
            const auto licence = licence_of.constFind(licennum);
            if (licence == licence_of.cend())
                continue;
            inspection.hazard = licence->hazard;
        }
        inspections.push_back(std::move(inspection));
    }
    // No further row follows to close the last group, so it is added here.
    if (!inspections.empty())
        add_establishment(licennum, inspections);

    // Being stable, the sort leaves timelines with equal county, city and name in the order of
    // their numbers.
    std::ranges::stable_sort(frequency.insp_freq, {},
                             [](const Timeline& each) { return std::tie(each.cnty_name, each.city, each.name); });
    // The days were appended establishment by establishment. They must be ascending before group()
    // or median() is used, has_little_data() included.
    for (IntervalFigures& risk : frequency.by_risk)
        std::ranges::sort(risk.days_over);
    std::ranges::sort(frequency.all_risks.days_over);
    return frequency;
}

ValueRows excel_freq_data(const Frequency& frequency)
{
    // The names are bound by position and rely on frequency_risks listing high, medium and low in
    // that order.
    const auto& [high, medium, low] = frequency.by_risk;
    const IntervalFigures& all = frequency.all_risks;
    const auto in_group = [](const IntervalFigures& risk, int index) { return double(risk.group(index).size()); };
    const auto group_median = [&all](int index) { return double(median(all.group(index))); };

    // The last percentage has a wider base than the one for all risks. With 10 overdue, 40
    // inspections of a known risk and 50 in all, the two are 20 and 25.
    const std::pair<const char*, double> figures[] = {
        {"Total Inspections - High Risk", high.inspections},
        {"Total Inspections - Medium Risk", medium.inspections},
        {"Total Inspections - Low Risk", low.inspections},
        {"Total Inspections - All Risk", all.inspections},
        {"Total Overdue Inspections - High Risk", high.overdue()},
        {"Total Overdue Inspections - Medium Risk", medium.overdue()},
        {"Total Overdue Inspections - Low Risk", low.overdue()},
        {"Total Overdue Inspections - All Risk", all.overdue()},
        {"Average Days Between Inspections - High Risk", high.average()},
        {"Average Days Between Inspections - Medium Risk", medium.average()},
        {"Average Days Between Inspections - Low Risk", low.average()},
        {"% Inspections Overdue- High Risk", high.percent_overdue()},
        {"% Inspections Overdue- Medium Risk", medium.percent_overdue()},
        {"% Inspections Overdue- Low Risk", low.percent_overdue()},
        {"% Inspections Overdue- All Risk", all.percent_overdue()},
        {"Inspections Overdue (1 to 30 days) High Risk", in_group(high, 0)},
        {"Inspections Overdue (1 to 30 days) Medium Risk", in_group(medium, 0)},
        {"Inspections Overdue (1 to 30 days) Low Risk", in_group(low, 0)},
        {"Inspections Overdue (31 to 60 days) High Risk", in_group(high, 1)},
        {"Inspections Overdue (31 to 60 days) Medium Risk", in_group(medium, 1)},
        {"Inspections Overdue (31 to 60 days) Low Risk", in_group(low, 1)},
        {"Inspections Overdue (>60 days) High Risk", in_group(high, 2)},
        {"Inspections Overdue (>60 days) Medium Risk", in_group(medium, 2)},
        {"Inspections Overdue (>60 days) Low Risk", in_group(low, 2)},
        {"Median Days Overdue - All High Risk", median(high.days_over)},
        {"Median Days Overdue - All Medium Risk", median(medium.days_over)},
        {"Median Days Overdue - All Low Risk", median(low.days_over)},
        {"Median Days Overdue - (Group-1 to 30 days)", group_median(0)},
        {"Median Days Overdue - (Group-31 to 60 days)", group_median(1)},
        {"Median Days Overdue - (Group->60 days)", group_median(2)},
        {"Median Days Past Due for all Overdue Inspections", median(all.days_over)},
        {"Total All Overdue Inspections", all.overdue()},
        {"% Overdue", frequency.percent_overdue()},
    };

    std::vector<QVariantList> rows;
    // Averages and percentages are rounded to whole numbers only here, after all the calculation.
    for (const auto& [value_desc, value] : figures)
        rows.push_back({value_desc, qRound(value)});
    return {{{"value_desc"}, {"value"}}, rows};
}

} // namespace korvane
