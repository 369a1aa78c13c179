#include "report_programs/inspection_frequency/core/inspection_freq.h"

#include "database/condition.h"

#include <QMap>

namespace korvane {
namespace {

struct FullInspection {
    QString cnty_name, hazard;
    QDate date;
};

Query select_all_temp(Database& db, const FrequencyChoice& choice)
{
    Condition where{"insptype = '1'"};
    if (choice.county)
        where &= {"h.cnty_code = ?", {choice.county->cnty_code}};
    if (choice.timeline)
        where &= {"inspdate > ? AND inspdate < ?", {choice.timeline->first, choice.timeline->second}};
    if (choice.profile_only)
        where &= {"licennum IN (SELECT estab FROM selected_estab WHERE selected)"};

    // This one combination leaves the non-licensed out and judges by today's risk.
    const bool from_directory = choice.kind == KindId::food && !choice.profile_only;
    return db.query(QString("SELECT licennum, cnty_name, %1.hazard, inspdate FROM %2 h NOT INDEXED"
                            " CROSS JOIN fblcnty USING (cnty_code) %3 WHERE %4 ORDER BY licennum, inspdate, rptnumber")
                        .arg(from_directory ? "l" : "h", kind(choice.kind).header_table,
                             from_directory ? "CROSS JOIN licenz l ON l.estab = licennum" : "", where.sql),
                    where.arguments);
}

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
        const int days = each + 1 == inspections.end() ? 0 : int(each->date.daysTo((each + 1)->date));
        count(own, days, days);
        for (std::size_t risk = 0; risk < frequency_risks.size(); ++risk) {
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

std::span<const int> IntervalFigures::group(int index) const
{
    const auto above = [this](int days) { return std::ranges::upper_bound(days_over, days); };
    return {above(30 * index), index + 1 < group_count ? above(30 * (index + 1)) : days_over.end()};
}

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
    QMap<QString, std::vector<FullInspection>> all_temp;
    for (Query rows = select_all_temp(db, choice); rows.next();)
        all_temp[rows.text(0)].push_back({rows.text(1), rows.text(2), rows.date(3)});

    Frequency frequency;
    Query licence = db.prepare("SELECT city, name, addr1, hazard FROM licenz WHERE estab = ?");
    for (const auto& [licennum, inspections] : all_temp.asKeyValueRange()) {
        const double average = count_intervals(frequency, inspections);
        if (!licence.bind({licennum}).next())
            continue;

        Timeline timeline{licennum,        {}, licence.text(0), licence.text(1), licence.text(2),
                          licence.text(3), {}, average};
        QSet<QString> county_names;
        for (const FullInspection& inspection : inspections) {
            timeline.dates.push_back(inspection.date);
            county_names << inspection.cnty_name;
        }
        for (const QString& name : county_names)
            frequency.insp_freq.emplace_back(timeline).cnty_name = name;
    }

    std::ranges::stable_sort(frequency.insp_freq, {},
                             [](const Timeline& each) { return std::tie(each.cnty_name, each.city, each.name); });
    for (IntervalFigures& risk : frequency.by_risk)
        std::ranges::sort(risk.days_over);
    std::ranges::sort(frequency.all_risks.days_over);
    return frequency;
}

ValueRows excel_freq_data(const Frequency& frequency)
{
    const auto& [high, medium, low] = frequency.by_risk;
    const IntervalFigures& all = frequency.all_risks;
    const auto in_group = [](const IntervalFigures& risk, int index) { return double(risk.group(index).size()); };
    const auto group_median = [&all](int index) { return double(median(all.group(index))); };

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
    for (const auto& [value_desc, value] : figures)
        rows.push_back({value_desc, qRound(value)});
    return {{{"value_desc"}, {"value"}}, rows};
}

} // namespace korvane
