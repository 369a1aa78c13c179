/*
 * Adds, clears and dates the orders of a report, and arranges the catalogue for searching and for
 * the order trees. ComplianceChoices holds the date and marks that issue_order() writes into a new
 * order; begin_order() resets what isn't locked before the next one. Searches and trees return
 * places, that is indexes into the catalogue they were given, and hold only while its order stays
 * the same.
 */
#include "inspection_forms/core/orders.h"

#include "inspection_forms/core/form_kind.h"
#include "report_programs/inspection_report/core/final_report.h"

namespace korvane {
namespace {

template <class Wanted>
std::vector<int> places(const Catalogue& catalogue, Wanted wanted)
{
    std::vector<int> found;
    for (int place = 0; place < std::ssize(catalogue); ++place) {
        if (wanted(catalogue[place]))
            found.push_back(place);
    }
    return found;
}

// The map sorts the categories by text and merges those with equal texts. Within a branch the
// orders keep the sequence in which they came in, so callers must sort first.
std::vector<OrderBranch> by_category(const Catalogue& catalogue, const std::vector<int>& orders)
{
    std::map<QString, std::vector<int>> grouped;
    for (const int place : orders)
        grouped[catalogue[place].categ_desc].push_back(place);
    std::vector<OrderBranch> branches;
    for (auto& [text, members] : grouped)
        branches.push_back({text, std::move(members)});
    return branches;
}

} // namespace

// A mark survives only through its lock, whereas an unlocked date falls back to today.
void ComplianceChoices::begin_order(QDate today)
{
    if (!locked)
        complydate = today;
    cos = cos_locked;
    cbo = cbo_locked;
}

// Setting one mark takes off the other along with its lock. The call to mark_cbo() passes false,
// so the two don't call each other endlessly.
void ComplianceChoices::mark_cos(bool on)
{
    cos = on;
    cos_locked = cos_locked && on;
    if (on)
        mark_cbo(false);
}

void ComplianceChoices::mark_cbo(bool on)
{
    cbo = on;
    cbo_locked = cbo_locked && on;
    if (on)
        mark_cos(false);
}

void issue_order(Inspection& report, const CatalogueOrder& standard, const ComplianceChoices& compliance,
                 const QString& comment)
{
    const FormKind& form = form_kind(*report.kind);
    // The comment is fitted to its database field here, so the report already shows what can be
    // stored. An order marked cbo gets a null date where the form says so, and the weight is 0 for
    // kinds that don't weigh orders.
    report.current_orders.push_back({
        .rptnumber = report.current_insp.rptnumber,
        .e_num = report.current_insp.licennum,
        .order_num = standard.order_num,
        .ord_desc = standard.desc,
        .categ = standard.categ,
        .categ_desc = standard.categ_desc,
        .comment = table(form.kind.order_table).field("comment").fitted(comment).toString(),
        .ord_code = OrderCode::issued,
        .inspdate = report.current_insp.inspdate,
        .complydate = compliance.cbo && form.cbo_has_no_date ? QDate() : compliance.complydate,
        .cos = compliance.cos,
        .cbo = compliance.cbo,
        .tier = standard.tier,
        .wt = form.is_weighted() ? standard.wt : 0,
    });
}

// Flag, date and code must change together: History::open_orders() selects by the flag on an
// earlier report, but by the code on the one being modified.
void set_cleared(Order& order, bool cleared, QDate date)
{
    order.clrd = cleared;
    order.clrdate = cleared ? date : QDate();
    order.ord_code = cleared ? OrderCode::cleared : OrderCode::reissued;
}

void date_stored_orders(FinalReport& saved, bool modifying)
{
    // Say an order was added on 3 May and the report's day was then changed to 4 May: a new
    // lodging report stores it under 3 May, a food report or a modified one under 4 May.
    if (!modifying && !saved.kind->is(KindId::food))
        return;
    for (Order& order : saved.current_orders_final)
        order.inspdate = saved.current_insp_final.inspdate;
}

// The words are sought as one phrase: "hand sink" doesn't find "hand wash sink".
std::vector<int> order_search(const Catalogue& catalogue, const QString& words, Qt::CaseSensitivity sensitivity)
{
    const QString wanted = words.trimmed();
    return places(catalogue, [&](const CatalogueOrder& order) {
        // Every text contains the empty one, so without this test a blank search would return the
        // whole catalogue.
        return !wanted.isEmpty() && order.desc.contains(wanted, sensitivity);
    });
}

std::vector<OrderBranch> all_orders_tree(const Catalogue& catalogue)
{
    std::vector<int> orders = places(catalogue, std::mem_fn(&CatalogueOrder::has_category));
    // Orders with equal numbers keep their catalogue sequence, as the sort is stable.
    std::ranges::stable_sort(orders, {}, [&](int place) { return catalogue[place].order_num; });
    return by_category(catalogue, orders);
}

std::vector<OrderBranch> bookmark_tree(const Catalogue& catalogue, bool flat)
{
    std::vector<int> orders =
        places(catalogue, [](const CatalogueOrder& order) { return order.has_category && order.bookmark; });
    // With `flat` the category part is the same for all, so the captions alone decide.
    std::ranges::stable_sort(orders, {}, [&](int place) {
        return std::pair(flat ? QString() : catalogue[place].categ, catalogue[place].book_desc);
    });
    // Without bookmarks the flat form still gives one empty branch, the other form none.
    return flat ? std::vector<OrderBranch>{{{}, orders}} : by_category(catalogue, orders);
}

} // namespace korvane
