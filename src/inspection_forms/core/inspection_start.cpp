/*
 * Prepares the start of an inspection, either as a new report or from a list of saved ones.
 * new_report() fills an InspectionStart, from which OpenReport builds the header; past_insp() only
 * lists reports, and changes none.
 */
#include "inspection_forms/core/inspection_start.h"

#include "records/report_numbers.h"
#include "records/text.h"

namespace korvane {

std::optional<InspectionStart> new_report(Installation& site, const Kind& kind, const QString& insp_option, QDate date,
                                          QTime time)
{
    // The number comes first, as without one there is nothing to start and the caller gets
    // nullopt.
    const auto number = next_report_number(site.db(), kind);
    if (!number) {
        site.prompts().message(report_numbers_exhausted_text(kind), "New Report", Severity::warning);
        return std::nullopt;
    }
    // The quick start fields and `modifying` keep their defaults here.
    return InspectionStart{.kind = &kind,
                           .lcrptnum = *number,
                           .insp_option = insp_option,
                           .inspection_date = date,
                           .inspection_time = time_text(time)};
}

std::unique_ptr<Rows> past_insp(Installation& site, const Kind& kind)
{
    constexpr int days_modifiable = 30;
    Selection reports{.from = kind.header_table, .where = "NOT trans", .order = "+inspdate, +rptnumber"};
    // For a Local agency the condition is replaced, not extended, so sent reports are listed too.
    // On 31 May the limit is 1 May, and the comparison is strict: reports from 2 May on are
    // offered.
    if (!site.setup().is_state()) {
        reports.where = "inspdate > ?";
        reports.arguments = {site.today().addDays(-days_modifiable)};
    }
    reports.where += " AND " + kind.own_reports(); // or a plan review would be saved again by the lodging rules
    return std::make_unique<QueryRows>(site.db(), reports,
                                       std::vector<Column>{{"Report Number", "rptnumber"},
                                                           {"Date", "inspdate", 11},
                                                           {"Establishment", "name", 30},
                                                           {"Sub-Facility", "sub_desc", 20}});
}

} // namespace korvane
