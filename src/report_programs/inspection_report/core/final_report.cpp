/*
 * Turns an open inspection into the sorted, counted and worded copy that is printed and saved,
 * leaving the inspection itself as it was. Rows marked deleted are dropped first, and the rest are
 * put under the header's report number and establishment. The sorted order lists then feed the
 * priority counts, the severity sums and the sentence about uncorrected orders, so they have to be
 * filled before any of these. The kind of report decides which of the food, weight and pool steps
 * run. A reprint differs from a live run in how orders without a priority sort, where the CFP form
 * comes from, and how type and title are worded.
 */
#include "report_programs/inspection_report/core/final_report.h"

#include "cfp_form/core/cfp_calculation.h"
#include "records/pool_checks.h"
#include "records/text.h"

namespace korvane {
namespace {

template <class Row>
std::vector<Row> undeleted(std::vector<Row> rows)
{
    // `rows` is the function's own copy, so the inspection keeps its deleted rows. Those that
    // remain keep their sequence.
    std::erase_if(rows, [](const Row& row) { return row.deleted; });
    return rows;
}

/// Orders or readings.
template <class Row>
std::vector<Row> filed_under(const InspectionHeader& header, const std::vector<Row>& rows)
{
    std::vector<Row> filed = undeleted(rows);
    for (Row& row : filed) {
        row.rptnumber = header.rptnumber;
        row.e_num = header.licennum;
    }
    return filed;
}

void take_orders(FinalReport& result, const Inspection& report, ReportRun run)
{
    for (Order& order : filed_under(report.current_insp, report.past_orders)) {
        if (order.clrd)
            order.wt = 0; // a cleared order weighs nothing, and is stored so; it regains its weight if reissued
        (order.clrd ? result.past_orders_cleared : result.past_orders_final).push_back(std::move(order));
    }
    // Their days stay as they are: under which day each is stored is for the save to say.
    result.current_orders_final = filed_under(report.current_insp, report.current_orders);

    // Only food orders have a priority. Those without one go among the third; on a reprint, after them.
    const auto priority = [blank = QString(run == ReportRun::reprint ? "C" : "3")](const Order& order) {
        // With "1", "3" and none, a live run compares "1", "3", "3", so the order number decides
        // between the last two. A reprint compares "1", "3", "C", and a letter sorts after the
        // digits.
        return order.tier.isEmpty() ? blank : order.tier;
    };
    std::ranges::stable_sort(result.past_orders_cleared, {}, &Order::inspdate);
    // The date has to stay the first key: uncorrected_sentence() takes the first and last rows as
    // the earliest and latest.
    std::ranges::stable_sort(result.past_orders_final, {}, [&](const Order& order) {
        return std::tuple(order.inspdate, priority(order), order.order_num);
    });
    std::ranges::stable_sort(result.current_orders_final, {},
                             [&](const Order& order) { return std::pair(priority(order), order.order_num); });
}

// Cleared orders are not counted. Current tiers "1" and "3" with past tiers "1" and none give 2, 0
// and 2. The counters are added to, so this may run only once for a result.
void count_priorities(FinalReport& result)
{
    for (const auto* orders : {&result.current_orders_final, &result.past_orders_final}) {
        for (const Order& order : *orders) {
            result.pa_count += order.tier == u"1";
            result.pb_count += order.tier == u"2";
            result.pnone_count += order.tier == u"3" || order.tier.isEmpty();
        }
    }
    result.current_insp_final.tier1 = result.pa_count;
    result.current_insp_final.tier2 = result.pb_count;
    result.current_insp_final.tiernon = result.pnone_count;
}

// The header gets the plain sum of the weights, while sum_severity_total() takes the same sums
// from 100: current weights 3 and 5 with a past weight of 2 store a score of 10 and give a total
// of 90.
void sum_severities(FinalReport& result)
{
    for (const Order& order : result.current_orders_final)
        result.sum_severity_current += order.wt;
    for (const Order& order : result.past_orders_final)
        result.sum_severity_past += order.wt;
    result.current_insp_final.score = result.sum_severity_current + result.sum_severity_past;
}

void take_food_records(FinalReport& result, const Inspection& report, ReportRun run)
{
    result.current_food_san_final = filed_under(report.current_insp, report.current_food_san);
    result.current_foodtemp_final = filed_under(report.current_insp, report.current_foodtemp);
    // What the orders decide is worked out from the orders as printed, also when they changed since the CFP screen was
    // last open. A reprint shows the form as it was saved.
    result.fei_report = run == ReportRun::live ? current_cfp_form(report) : report.fei_report;
}

void take_pools(FinalReport& result, const Inspection& report)
{
    const InspectionHeader& header = report.current_insp;
    result.temp_pool_data_final = undeleted(report.temp_pool_data);
    for (PoolData& pool : result.temp_pool_data_final) {
        pool.rptnumber = header.rptnumber;
        pool.estab = header.licennum;
        // Also for a pool that was never in view, and by the orders as they are now, not when it last was.
        swplordercheck(pool, report);
    }
    // The operator's record is one per report and has no deleted check. Besides number and
    // establishment it takes the sub-number and the date from the header.
    result.pool_cpo_final = report.pool_cpo;
    result.pool_cpo_final.rptnumber = header.rptnumber;
    result.pool_cpo_final.estab = header.licennum;
    result.pool_cpo_final.sub_num = header.sub_num;
    result.pool_cpo_final.insp_date = header.inspdate;
}

QString risk_word(const QString& hazard)
{
    static const QHash<QString, QString> words = {{"H", "High"}, {"M", "Medium"}, {"L", "Low"}};
    // A letter that is not in the table, or none, gives an empty word.
    return words.value(hazard);
}

QString delivery_sentence(int closure)
{
    static const QStringList sentences = {
        "Inspection report reviewed with person in charge and left on site.",
        "Inspection report reviewed with person in charge and mailed.",
        "Copy of inspection report reviewed with person in charge and mailed certified.",
        "Inspection report reviewed with person in charge and emailed.",
        "Inspection report reviewed with person in charge and faxed.",
        "Inspection report reviewed with person in charge and delivered on return visit.",
    };
    // Closures count from 1, the list from 0: 1 gives the first sentence and 6 the last. With 0 or
    // anything else out of range, value() returns an empty string.
    return sentences.value(closure - 1);
}

QString facility_name(const InspectionHeader& header, const QString& separator)
{
    // The description is added only for a sub-number above 0; otherwise the separator is left out
    // too.
    return header.name.trimmed() + (header.sub_num > 0 ? separator + header.sub_desc.trimmed() : QString());
}

QString address_block(const InspectionHeader& header)
{
    QStringList lines = {facility_name(header, " - "), header.addr1};
    if (!header.addr2.trimmed().isEmpty())
        lines << header.addr2;
    lines << city_line(header.city, header.state, header.zip,
                       {}); // the report has always run the zip on from the state
    lines << proper_case(header.county) + " County, " + header.cnty_code.trimmed();
    return lines.join(u'\n');
}

QString uncorrected_sentence(const std::vector<Order>& by_date)
{
    // front() and back() need at least one row; without any, no sentence is printed.
    if (by_date.empty())
        return {};
    const QString first = date_text(by_date.front().inspdate);
    const QString last = date_text(by_date.back().inspdate);
    return (first == last ? "The following orders previously issued on " + first
                          : "The following orders previously issued between " + first + " and " + last) +
           " have NOT been corrected.";
}

void write_texts(FinalReport& result, const Inspection& report, ReportRun run)
{
    const InspectionHeader& header = report.current_insp;
    const bool reprint = run == ReportRun::reprint;
    // A reprint derives the word from the type in the header, a live run takes the one the open
    // report carries. The subject below is built from it, so this comes first.
    result.zinspection_type = reprint ? stored_type_word(header.insptype) : report.zinspection_type;
    result.zhazard = risk_word(header.hazard);
    result.zclosure_statement = delivery_sentence(header.closure);
    result.zaddress_block = address_block(header);
    result.zpast_comment = uncorrected_sentence(result.past_orders_final);
    result.order_statement = report.order_statement;
    result.doc_title = reprint ? header.name.trimmed() : facility_name(header, "-");
    result.subject = result.zinspection_type + " Inspection - DOI: " + date_text(header.inspdate);
}

} // namespace

FinalReport finalize(const Inspection& report, ReportRun run)
{
    // The kind is dereferenced unchecked, so the caller must have set it.
    const Kind& kind = *report.kind;
    FinalReport result{.kind = &kind, .current_insp_final = report.current_insp, .signature = report.signature};
    take_orders(result, report, run);
    if (kind.is(KindId::food)) {
        count_priorities(result);
        take_food_records(result, report, run);
    }
    if (kind.weighs_orders())
        sum_severities(result);
    if (kind.is(KindId::pool))
        take_pools(result, report);
    write_texts(result, report, run);
    return result;
}

} // namespace korvane
