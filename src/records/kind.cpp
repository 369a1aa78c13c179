/*
 * Describes the five kinds of inspection in one constant table, so that code serving them all can
 * read table names, captions and letters from a Kind instead of branching on its id. Entries are
 * found by position, which ties the table's order to the numbers of KindId. The plan review is a
 * further value outside that table, a changed copy of lodging with the same id, so a loop over
 * kinds() does not meet it.
 */
#include "records/kind.h"

namespace korvane {

// A plan review carries the id of lodging and so gets the order table alone, "lodg_det", which it
// shares with lodging reports.
QStringList Kind::detail_tables() const
{
    if (is(KindId::food))
        return {order_table, "foodtemp", "food_san"};
    if (is(KindId::pool))
        return {order_table, "swpldata"};
    return {order_table};
}

QString Kind::own_reports() const
{
    // Asked before the id, because a plan review also answers to KindId::lodging and would
    // otherwise get the opposite condition.
    if (is_plan_review)
        return "archve";
    // The condition "1" holds for every row, so a caller can put the result into a WHERE clause
    // without a special case for the other kinds.
    return is(KindId::lodging) ? "NOT archve" : "1";
}

std::span<const Kind> kinds()
{
    // Built on the first call and kept until the program ends, so spans and references to its
    // entries stay valid. The entries must stay in the order of KindId.
    static const Kind all[] = {
        {
            .id = KindId::food,
            .name = "Food & Beverage",
            .short_name = "Food & Beverage",
            .activity_text = "Food Inspection",
            .icon = "chef",
            .header_table = "foodinsp",
            .order_table = "food_det",
            .catalogue_table = "food_ord",
            .category_table = "food_cat",
            .archive_letter = "F",
            .transfer_letter = "F",
            .state_categories = {"FBSE", "FBME", "FBLM", "FBTW", "BTWO", "FBFC", "FBFM", "FBLF",
                                 "FBMF", "FAIR", "FREN", "FBSF", "FBSM", "SMBB", "SMBE", "TFFS",
                                 "TFLS", "TFPS", "FBC1", "FBC2", "FBC3", "FAFB"},
            .local_flags = {"food", "food_vend", "ice", "school"},
        },
        {
            .id = KindId::lodging,
            .name = "Lodging",
            .short_name = "Lodging",
            .activity_text = "Lodging Inspection",
            .icon = "lodging",
            .header_table = "lodginsp",
            .order_table = "lodg_det",
            .catalogue_table = "lodg_ord",
            .category_table = "lodg_cat",
            .archive_letter = "L",
            .transfer_letter = "L",
            .state_categories = {"FBHM", "FHWS", "FBLE", "FBRT", "SMBB", "SMBE"},
            .local_flags = {"lodg"},
        },
        {
            .id = KindId::mhrc,
            .name = "Mobile Home Park/RCA",
            .short_name = "MHP/RCA",
            .activity_text = "MHP/RCA Inspection",
            .icon = "trailer",
            .header_table = "mhrcinsp",
            .order_table = "mhrc_det",
            .catalogue_table = "mhrc_ord",
            .category_table = "mhrc_cat",
            .archive_letter = "M",
            .transfer_letter = "M",
            .state_categories = {"MMHP", "MIND", "MDEP", "FRCA"},
            .local_flags = {"mhp"},
        },
        {
            .id = KindId::pool,
            .name = "Swimming Pool/Spa",
            .short_name = "Swimming Pool/Spa",
            .activity_text = "Pool/Spa Inspection",
            .icon = "ring",
            .header_table = "swplinsp",
            .order_table = "swpl_det",
            .catalogue_table = "swpl_ord",
            .category_table = "swpl_cat",
            .archive_letter = "S",
            .transfer_letter = "P",
            .state_categories = {"FBSW", "FBSP", "MHSP", "MHSW"},
            .local_flags = {"pool"},
        },
        {
            .id = KindId::youth,
            .name = "Youth Camps",
            .short_name = "Youth Camp",
            .activity_text = "Youth Camp Inspection",
            .icon = "youth",
            .header_table = "youthinsp",
            .order_table = "youth_det",
            .catalogue_table = "youth_ord",
            .category_table = "youth_cat",
            .archive_letter = "Y",
            .transfer_letter = "Y",
            .state_categories = {"FLYC", "FMYC", "FSYC"},
            .local_flags = {"youth"},
        },
    };
    return all;
}

const Kind& kind(KindId id)
{
    // KindId starts at 1 and the table at 0: pool is 4 and lies at index 3. The index is not
    // checked, so `id` must be one of the five enumerators.
    return kinds()[int(id) - 1];
}

const Kind& plan_review_kind()
{
    static const Kind plan_review = [] {
        // What is not replaced below stays as lodging has it: number 2, the header and order
        // tables, and the letter L.
        Kind variant = kind(KindId::lodging);
        variant.name = variant.short_name = "Plan Review";
        variant.icon = "clipboard";
        variant.catalogue_table = "plan_ord";
        variant.category_table = "plan_cat";
        variant.is_plan_review = true;
        return variant;
    }();
    return plan_review;
}

} // namespace korvane
