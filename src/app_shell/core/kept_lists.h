#pragma once

#include "records/activity.h"

#include <optional>

namespace korvane {

/// What the rows of the main screen's lists depend on: the database, through any connection and any program, and the
/// day. While it stays the same, rows read once serve every main screen.
struct ListsMoment {
    quint64 data_version = 0; ///< Changes with every commit to the database.
    QDate today;

    bool operator==(const ListsMoment&) const = default;
};

/// Nothing if the database cannot tell, and then the lists are read anew.
std::optional<ListsMoment> lists_moment(Installation& site);

/// The rows that the last main screen read, for the next one. They are kept only with the moment that they were all
/// read at.
struct KeptLists {
    std::optional<ListsMoment> read_at;
    std::vector<DueActivity> widest_due; ///< Of the widest window read so far.
    DueWindow widest_window = DueWindow::now;
    std::vector<Activity> latest;
};

} // namespace korvane
