/*
 * Fills a report from an establishment and its earlier inspections. put_on_report copies the
 * directory's record into the header, carry_forward brings the earlier orders and pools, and
 * get_categories writes the licence categories. put_on_report has to run first, because the others
 * read the establishment or sub-facility number from the header. The report is changed in place,
 * and an answer to a question may change its type or add a statement to it.
 */
#include "inspection_forms/core/carry_forward.h"

#include "inspection_forms/core/form_kind.h"
#include "inspection_forms/core/history.h"

namespace korvane {
namespace {

/// Whether the report's type takes earlier orders. A partial inspection that declines them changes its type.
bool takes_earlier_orders(Prompts& prompts, Inspection& report, const Facility& facility)
{
    // A reference into the header, so the assignment further down changes the report itself.
    QString& type = report.current_insp.insptype;
    // Full and follow-up inspections take the orders without a question, and a partial one asks.
    // Other types take none and are not asked about.
    if (type != InspectionType::partial)
        return type == InspectionType::full || type == InspectionType::follow_up;
    if (prompts.confirm({"You are currently performing a \"Partial-Inspection\" report for this establishment. Do you "
                         "want to add previously issued violations to this report?",
                         "Partial Inspection"}))
        return true;

    // The new type also records the answer: if carry_forward runs again, the report is no longer
    // partial and the question is not repeated.
    type = InspectionType::partial_no_orders;
    // The displayed type word is not always changed with the type. It follows for an undivided
    // facility that is licensed or whose form renames on both pages; otherwise the old word stays.
    const bool renames = facility.directory == Directory::licensed || form_kind(*report.kind).both_pages_rename_partial;
    if (renames && !facility.subfacility)
        report.zinspection_type = inspection_type_word(type);
    return false;
}

QString outstanding_text(std::size_t count, const QString& place)
{
    return count == 1 ? QString("There is 1 outstanding order for this %1.").arg(place)
                      : QString("There are %1 outstanding orders for this %2.").arg(count).arg(place);
}

QString outstanding_title(std::size_t count)
{
    return count == 1 ? "Order Found" : "Orders Found";
}

/// A pool comes forward with what describes it, and with the date, type and time of the report that first had it.
PoolData carried_pool(const PoolData& stored, const QString& rptnumber, const Facility& facility)
{
    // Undivided means that no sub-facility was given at all; a blank one still counts as divided.
    const bool undivided = !facility.subfacility;
    return {
        .rptnumber = rptnumber,
        .estab = stored.estab,
        .sub_num =
            undivided && facility.directory == Directory::licensed ? stored.sub_num : facility.sub_num().value_or(0),
        .pool_num = stored.pool_num,
        .location = stored.location,
        .pool_type = stored.pool_type,
        .comment = stored.comment,
        .alk = undivided ? stored.alk : std::nullopt,
        .cyanuric = undivided ? stored.cyanuric : std::nullopt,
        .flowrate_min = stored.flowrate_min,
        .flowrate = stored.flowrate,
        .photo_1 = stored.photo_1,
        .photo_2 = stored.photo_2,
        .photo_3 = stored.photo_3,
        .desc_1 = stored.desc_1,
        .desc_2 = stored.desc_2,
        .desc_3 = stored.desc_3,
        .insp_date = stored.insp_date,
        .insp_type = stored.insp_type,
        .time = stored.time,
    };
}

void carry_pools(Prompts& prompts, Inspection& report, const Facility& facility, const std::vector<PoolData>& stored)
{
    // The copies get this report's number, so they belong to it and not to the report they came
    // from.
    for (const PoolData& pool : stored)
        report.temp_pool_data.push_back(carried_pool(pool, report.current_insp.rptnumber, facility));
    if (stored.size() == 1) {
        prompts.message("There is 1 individual pool data record for this establishment.", "Pool Record Found");
    } else if (stored.size() > 1) {
        prompts.message(QString("There are %1 individual pool data records for this establishment.").arg(stored.size()),
                        "Pool Records Found");
    }
}

void carry_to_plan_review(Prompts& prompts, Inspection& report, const History& history)
{
    // A partial plan review carries nothing: carry_forward has just emptied past_orders, and
    // offer_carried_orders returns without a message when there are none.
    if (report.current_insp.insptype != InspectionType::partial)
        report.past_orders = history.establishment_open_orders();
    offer_carried_orders(prompts, report);
}

} // namespace

void put_on_report(Inspection& report, const Facility& facility)
{
    const Establishment& from = facility.establishment;
    InspectionHeader& header = report.current_insp;
    header.licennum = from.estab;
    header.name = from.name;
    header.addr1 = from.addr1;
    header.addr2 = from.addr2;
    header.city = from.city;
    header.state = from.state;
    header.zip = from.zip;
    header.fone = from.fone;
    header.cnty_code = from.cnty_code;
    header.county = from.cnty_name;
    header.o_corp = from.o_corp;
    header.olname = from.olname;
    header.ofname = from.ofname;
    header.oper_id = from.oper_id;
    header.oper_type = from.oper_type;
    header.resp_perso = from.resp_perso;
    header.person_tit = from.person_tit;
    header.hazard = from.hazard;
    // 0 stands for the establishment as a whole, and the titles and messages test for a number
    // above 0.
    header.sub_num = facility.sub_num().value_or(0);
    header.sub_desc = facility.subfacility ? facility.subfacility->desc : QString();
    // For forms without a manager these header fields keep what they held.
    if (form_kind(*report.kind).has_manager) {
        header.certi_person = from.certi_person;
        header.certi_num = from.certi_numb;
        header.cfm_date = from.cfm_date;
    }
    for (Order& order : report.current_orders)
        order.e_num = from.estab;
}

void carry_forward(Installation& site, Inspection& report, const Facility& facility, bool modifying)
{
    const History history(site.db(), report, facility.sub_num(), modifying);
    const bool pool = report.kind->is(KindId::pool);
    // Cleared before any of the returns below, so that nothing from a previously chosen
    // establishment stays on the report when the new one has nothing to carry.
    report.past_orders.clear();
    report.temp_pool_data.clear();
    // The operator is set here, ahead of the question, so a pool report gets one even if no
    // earlier orders are taken.
    if (pool)
        report.pool_cpo = history.pool_operator();
    if (report.kind->is_plan_review)
        return carry_to_plan_review(site.prompts(), report, history);

    // The history is searched for a source only if the type takes earlier orders. Without a source
    // the pools are not carried either.
    const auto source = takes_earlier_orders(site.prompts(), report, facility) ? history.source_report() : std::nullopt;
    if (!source)
        return;
    // A given list replaces the single source for the orders, but not for the pools. With source A
    // and the list A, B, the orders come from A and then B, and the pools from A alone.
    for (const QString& number : facility.sources.isEmpty() ? QStringList{*source} : facility.sources)
        std::ranges::move(history.open_orders(number), std::back_inserter(report.past_orders));
    // Cleared orders are carried along but not counted. Five carried orders of which two are
    // cleared are announced as 3, and if all are cleared there is no message.
    if (const auto count = std::size_t(std::ranges::count(report.past_orders, false, &Order::clrd)); count > 0) {
        const bool part = report.current_insp.sub_num > 0 && !pool;
        site.prompts().message(outstanding_text(count, part ? "establishment sub-facility" : "establishment"),
                               outstanding_title(count));
    }
    if (pool)
        carry_pools(site.prompts(), report, facility, history.pools(*source));
}

void offer_carried_orders(Prompts& prompts, Inspection& plan_review)
{
    // Counts whatever is carried, cleared or not, unlike the count in carry_forward.
    const std::size_t count = plan_review.past_orders.size();
    if (count == 0)
        return;

    const QString text = outstanding_text(count, "establishment");
    const QString question = QString(" Do you want to add %1 to this report?").arg(count == 1 ? "it" : "them");
    // A full plan review must keep the orders, so it is told of them and not asked.
    if (plan_review.current_insp.insptype == InspectionType::full) {
        prompts.message(text, outstanding_title(count), Severity::question);
    } else if (!prompts.confirm({text + question, outstanding_title(count)})) {
        // The statement is written only when the orders are declined, so that the report tells its
        // reader what was left out.
        plan_review.order_statement =
            "This report does not include violations identified on previous inspection reports.";
        plan_review.past_orders.clear();
    }
}

void get_categories(Database& db, Inspection& report)
{
    constexpr int plan_review_width = 50;
    InspectionHeader& header = report.current_insp;
    if (!directory_of(db, header.licennum))
        return; // the establishment is gone, and the report keeps what it was saved with

    const std::vector<LicenceCategory> held = licence_categories(db, header.licennum);
    QStringList texts;
    // The number of units is added only above 1: one unit of A and three of B become "A" and
    // "B-3", and joined "A,  B-3".
    for (const LicenceCategory& category : held)
        texts << (category.units > 1 ? QString("%1-%2").arg(category.category).arg(category.units) : category.category);
    // A plan review has a fixed width of its own; other kinds take the width of the field in their
    // header table.
    const int width =
        report.kind->is_plan_review ? plan_review_width : table(report.kind->header_table).field("lic_cat").width;
    // Trimming follows the cut, since the cut can fall just after a separator and leave blanks at
    // the end.
    header.lic_cat = texts.join(",  ").left(width).trimmed();
    // The first category held supplies the date. With none held, the null date replaces whatever
    // expiry the header had.
    header.exp_date = held.empty() ? QDate() : held.front().exp_date;
}

} // namespace korvane
