#pragma once

#include "database/rows.h"
#include "records/establishment.h"
#include "records/kind.h"

#include <array>

namespace korvane {

/// Which full inspections the frequency report is about.
struct FrequencyChoice {
    KindId kind = KindId::food;
    bool profile_only = true;
    std::optional<County> county;
    std::optional<std::pair<QDate, QDate>> timeline; ///< Neither day itself counts.
};

struct FrequencyRisk {
    const char* hazard;
    const char* name;
    int limit; ///< The longest interval that is not overdue, in days.
};

inline constexpr std::array<FrequencyRisk, 3> frequency_risks{
    {{"H", "High", 365}, {"M", "Medium", 548}, {"L", "Low", 730}}};

/// The full inspections of one licensed establishment, sub-facilities included.
struct Timeline {
    QString licennum, cnty_name, city, name, addr1, hazard;
    std::vector<QDate> dates; ///< Oldest first.
    double average = 0;       ///< Of the intervals longer than no time; 0 if there is none.
};

/// The intervals of one risk or of all. An interval has the risk of the inspection with which it begins.
struct IntervalFigures {
    /// 1 to 30, 31 to 60 and more than 60 days over the limit.
    static constexpr int group_count = 3;

    int inspections = 0;
    int intervals = 0;
    qint64 days = 0;
    std::vector<int> days_over; ///< Of each overdue interval, ascending.

    double average() const { return intervals > 0 ? double(days) / intervals : 0; }
    int overdue() const { return int(days_over.size()); }
    /// Overdue intervals against inspections; 0 if there is no inspection.
    double percent_overdue() const { return inspections > 0 ? 100.0 * overdue() / inspections : 0; }
    std::span<const int> group(int index) const;
};

/// Of ascending values, to the nearest whole number with halves upward; 0 if there is none.
int median(std::span<const int> values);

struct Frequency {
    std::vector<Timeline> insp_freq; ///< By county, city and name.
    std::array<IntervalFigures, frequency_risks.size()> by_risk;
    IntervalFigures all_risks;
    int all_insp_count = 0; ///< Also counts the inspections that have no risk.

    double percent_overdue() const { return all_insp_count > 0 ? 100.0 * all_risks.overdue() / all_insp_count : 0; }
    /// Whether some median has nothing to be the median of.
    bool has_little_data() const;
};

Frequency inspection_freq(Database& db, const FrequencyChoice& choice);
/// The rows of the workbook.
ValueRows excel_freq_data(const Frequency& frequency);

} // namespace korvane
