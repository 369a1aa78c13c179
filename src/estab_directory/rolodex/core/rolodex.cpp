#include "estab_directory/rolodex/core/rolodex.h"

namespace korvane {

std::vector<LetterRange> rolodex_ranges(int pages)
{
    const int step = qRound(26.0 / pages);
    std::vector<LetterRange> ranges;
    for (int page = 0; page < pages; ++page)
        ranges.push_back({QChar(u'A' + page * step), QChar(u'A' + (page + 1) * step - 1)});
    ranges.back().high = u'Z';
    return ranges;
}

std::unique_ptr<Rows> rolodex_rows(Database& db, LetterRange range)
{
    const std::vector<Column> columns{{"Name", "name", 30},
                                      {"City", "city", 20},
                                      {"Owner First Name", "ofname", 15},
                                      {"Owner Last Name", "olname", 20},
                                      {"Phone", "fone", 13}};
    const QChar beyond(range.high.unicode() + 1);
    auto rows = std::make_unique<QueryRows>(
        db, Selection{"licenz", "name >= ? AND name < ?", {QString(range.low), QString(beyond)}, "name, rowid"},
        columns);
    if (rows->size() > 0)
        return rows;
    return std::make_unique<ValueRows>(columns,
                                       std::vector<QVariantList>{{"No Matching Names for " + range.caption()}});
}

} // namespace korvane
