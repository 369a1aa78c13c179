#pragma once

#include "database/rows.h"
#include "records/inspection.h"

namespace korvane {

/// Which uncleared food orders the CFP statistics count.
struct CfpStatisticsChoice {
    std::optional<QString> inspector;             ///< The beginning of the report numbers.
    std::optional<std::pair<QDate, QDate>> dates; ///< Of an order's first issue, both days included.
};

struct CfpStatistics {
    struct Item {
        int orders = 0;
        int repeats = 0;
    };

    std::array<Item, CfpRecord::item_count> items;
    int reports = 0; ///< Those that hold a selected order, whether or not it belongs to an item.
};

CfpStatistics cfp_statistics(Database& db, const CfpStatisticsChoice& choice);
/// The one row `ord_1`, `ord_1r` to `ord_58r` of the workbook.
ValueRows cfp_statistics_row(const CfpStatistics& statistics);

} // namespace korvane
