/*
 * Holds one table with a row for each kind of inspection, giving the texts and switches by which
 * its screen differs from the others. form_kind() picks the row; OpenReport keeps a reference to
 * it, and issue_order() reads its switches. What a row leaves out takes the default in FormKind.
 */
#include "inspection_forms/core/form_kind.h"

namespace korvane {

const FormKind& form_kind(const Kind& of)
{
    // The order of the rows matters, as they are found by position, and plan review must stay
    // last. Being static, they outlive every caller's reference. Where a row sets only
    // licensed_lines, non_licensed_lines copies it: both pages of a plan review show name and
    // addr1.
    static const FormKind all[] = {
        {
            .kind = kind(KindId::food),
            .screen_name = "orderform",
            .edited_word = "Food & Beverage",
            .edited_modify_text = "Food & Beverage Inspection (Modify): ",
            .licensed_lines = {{"addr1", "Establishment Address 1"}, {"addr2", "Establishment Address"}},
            .non_licensed_lines = {{"addr1", "Establishment Address 1"}, {"addr2", "Establishment Address 2"}},
            .plural_for_one_cleared = true,
            .both_pages_rename_partial = true,
            .has_manager = true,
            .history_by_prefix = true,
            .cbo_has_no_date = true,
            .orders_list_takes_input = false,
        },
        {
            .kind = kind(KindId::lodging),
            .screen_name = "orderform_lodg",
            .loaded_notice = "Establishment Data Loaded",
            .edited_word = "Lodging",
            .edited_modify_text = "Lodging Inspection(Modify): ",
            .non_licensed_lines = {{"name"}, {"addr1"}},
            .plural_for_one_cleared = true,
            .quick_start_locks_both_pages = true,
            .has_category_list = true,
            .history_by_prefix = true,
            .comply_date_before_clrd = true,
        },
        {
            .kind = kind(KindId::mhrc),
            .screen_name = "orderform_mhrc",
            .edited_word = "MHP/RCA",
            .edited_modify_text = "MHP/RCA Inspection(Modify): ",
            .has_plans_box = true,
        },
        {
            .kind = kind(KindId::pool),
            .screen_name = "orderform_swpl",
            .edited_word = "Swimming Pool/Spa Inspection",
            .edited_modify_text = "Swimming Pool/Spa Inspection Inspection(Modify): ",
            .has_plans_box = true,
        },
        {
            .kind = kind(KindId::youth),
            .screen_name = "orderform_youth",
            .edited_word = "Youth Camp",
            .edited_modify_text = "Youth Camp Inspection (Modify): ",
            .has_plans_box = true,
        },
        {
            .kind = plan_review_kind(),
            .screen_name = "orderform_plan",
            .licensed_lines = {{"name"}, {"addr1"}},
            .has_manager = true,
            .has_category_list = true,
            .history_by_prefix = true,
        },
    };
    // Plan review goes by its flag, before its number is looked at. For the others number() must
    // be 1 to 5: 2 gives all[1], the lodging row.
    return of.is_plan_review ? *std::rbegin(all) : all[of.number() - 1];
}

} // namespace korvane
