#pragma once

#include "database/rows.h"

namespace korvane {

/// The initial letters of one tab of the rolodex, both included.
struct LetterRange {
    QChar low, high;

    QString caption() const { return QString(low) + u'-' + high; }
};

inline constexpr int most_rolodex_pages = 9;

/// The alphabet divided among 1 to `most_rolodex_pages` tabs.
std::vector<LetterRange> rolodex_ranges(int pages);
/// The licensed establishments whose names begin with a capital letter of the range; or one row that says there is
/// none.
std::unique_ptr<Rows> rolodex_rows(Database& db, LetterRange range);

} // namespace korvane
