/*
 * Works out a CFP form from the orders of an inspection report. current_cfp_form() takes the
 * stored form or a blank one, copies the report's header into it and has calculate_cfp() apply the
 * rules of an edition to the open orders; the report itself is not changed. Each rule is judged by
 * itself against the same list of open orders. is_complete() looks only at the resulting statuses,
 * so it is meaningful once the form has been brought up to date.
 */
#include "cfp_form/core/cfp_calculation.h"

#include "cfp_form/core/cfp_items.h"

namespace korvane {
namespace {

// Points into the report's own lists, so it is valid only while the report lives and those lists
// stay unchanged.
struct OpenOrder {
    const Order* order;
    QString number; ///< As the lists are matched against it.
};

// Past orders count like current ones until they are cleared or deleted.
std::vector<OpenOrder> open_orders(const Inspection& report)
{
    std::vector<OpenOrder> open;
    for (const auto* orders : {&report.current_orders, &report.past_orders}) {
        for (const Order& order : *orders) {
            if (!order.deleted && !order.clrd)
                open.push_back({&order, order.matched_number()});
        }
    }
    return open;
}

int next_status(StatusRule rule, int status, bool violated)
{
    // Must come before the test for a violation, because this rule keeps even OUT from being
    // written.
    if (rule == StatusRule::none)
        return status;
    if (violated)
        return CfpStatus::out;
    if (rule == StatusRule::automatic)
        return CfpStatus::in;
    if (status != CfpStatus::out)
        return status;
    return rule == StatusRule::judged_stale_in ? CfpStatus::in : CfpStatus::unmarked;
}

} // namespace

void calculate_cfp(CfpRecord& record, const Inspection& report, const CfpEdition& edition)
{
    const std::vector<OpenOrder> open = open_orders(report);
    // The totals are counted afresh, or a second calculation of the same record would add to the
    // first.
    record.risk_factors = 0;
    record.repeat_factors = 0;

    for (const CfpRule& rule : edition) {
        bool violated = false;
        bool repeated = false;
        int cos_candidates = 0;
        int corrected = 0;
        for (const auto& [order, number] : open) {
            const bool listed = rule.orders.contains(number);
            violated |= listed;
            repeated |= listed && order->ord_code == OrderCode::reissued;
            // With three matching open orders of which two are marked COS, cos_candidates is 3 and
            // corrected 2, so the item gets no COS mark. An order from the further list alone can
            // earn the mark without setting the item OUT.
            if (listed || rule.further_cos_orders.contains(number)) {
                ++cos_candidates;
                corrected += order->cos;
            }
        }

        CfpItem& item = record.item(rule.item);
        item.status = next_status(rule.status, item.status, violated);
        item.repeat = repeated;
        // Without the first test, an item with no matching order would compare 0 with 0 and be
        // marked.
        item.cos = cos_candidates > 0 && corrected == cos_candidates;
        // An item adds at most 1 to each total, however many orders name it: two open orders on
        // item 27 count once, and item 28 does not count at all.
        if (rule.item <= last_risk_factor) {
            record.risk_factors += violated && rule.status != StatusRule::none;
            record.repeat_factors += repeated;
        }
    }
}

CfpRecord current_cfp_form(const Inspection& report)
{
    CfpRecord form = report.fei_report.value_or(CfpRecord());
    take_header(form, report.current_insp);
    calculate_cfp(form, report);
    return form;
}

bool is_complete(const CfpRecord& record)
{
    return std::ranges::all_of(judged_items(), [&](const JudgedItem& item) {
        return !item.required || record.item(item.number).status != CfpStatus::unmarked;
    });
}

void take_header(CfpRecord& record, const InspectionHeader& header)
{
    record.rptnumber = header.rptnumber;
    record.estab = header.licennum;
    record.sub_num = header.sub_num;
    record.sub_desc = header.sub_desc;
    record.name = header.name;
    record.addr = header.addr1;
    record.city = header.city;
    record.state = header.state;
    record.zip = header.zip;
    record.phone = header.fone;
    record.olname = header.olname;
    record.ofname = header.ofname;
    record.o_corp = header.o_corp;
    record.risk = header.hazard;
    record.insp_date = header.inspdate;
    record.insp_time = header.time;
    if (record.purpose.isEmpty())
        record.purpose = stored_type_word(header.insptype);
}

} // namespace korvane
