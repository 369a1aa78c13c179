#pragma once

#include "database/rows.h"
#include "records/activity.h"

namespace korvane {

/// One of the main screen's lists, ready to be printed in any of five orders.
struct ActivityListing {
    struct SortOption {
        QString caption;
        int column;
        Qt::SortOrder order = Qt::AscendingOrder;
    };

    QString title;
    QString scope;
    std::vector<Column> columns; ///< The county and the city come first.
    std::vector<QVariantList> rows;
    std::vector<SortOption> options;

    /// If `grouped`, by county and city before the option's key.
    ValueRows sorted(int option, bool grouped) const;
};

/// `scope` names the due window.
ActivityListing due_listing(const std::vector<DueActivity>& due, const QString& scope);
ActivityListing latest_listing(const std::vector<Activity>& latest);

} // namespace korvane
