#pragma once

#include "records/kind.h"

namespace korvane {

/// A box above the city in "Location:" of a directory page.
struct LocationLine {
    QString field;
    QString tooltip;
};

/// How the one inspection screen differs from kind to kind. The defaults are those of parks, pools and youth camps.
struct FormKind {
    const Kind& kind;
    QString screen_name;
    QString loaded_notice = "Establishment Loaded";
    /// In front of the name once the establishment was edited: on a new report, and on a modified sub-facility report.
    QString edited_word;
    QString edited_modify_text;
    std::vector<LocationLine> licensed_lines = {{"addr1"}, {"addr2", "Establishment Address"}};
    std::vector<LocationLine> non_licensed_lines = licensed_lines;

    bool plural_for_one_cleared = false;    ///< "2 reissued and 1 cleared orders".
    bool both_pages_rename_partial = false; ///< Declining on the non-licensed page gives "Partial-NOO" too.
    bool quick_start_locks_both_pages = false;
    bool has_manager = false;       ///< The certified food protection manager, and the CFP switch.
    bool has_plans_box = false;     ///< "Plans" on the details page.
    bool has_category_list = false; ///< "Category:" is a list that jumps through the catalogue.
    bool history_by_prefix = false; ///< A search that begins an earlier one is not remembered.
    bool cbo_has_no_date = false;
    bool orders_list_takes_input = true;
    bool comply_date_before_clrd = false;

    bool is_food() const { return kind.is(KindId::food); }
    bool is_pool() const { return kind.is(KindId::pool); }
    bool is_plan_review() const { return kind.is_plan_review; }
    bool is_weighted() const { return kind.weighs_orders(); }
};

/// For one of kinds(), or plan_review_kind().
const FormKind& form_kind(const Kind& of);

} // namespace korvane
