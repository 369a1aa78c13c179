#pragma once

#include "records/kind.h"
#include "widgets/rows_view.h"

namespace korvane {

/// A list of the main screen. Each row begins with the icon of its kind.
class ActivityView : public RowsView {
public:
    ActivityView(const QString& name, const QString& empty_text);

    /// `cells` gives the values of an item's row when it comes into sight, so `items` must stay until the next call.
    template <class Item, class Cells>
    // NOLINTNEXTLINE(performance-unnecessary-value-param): `columns` is moved
    void show_items(const std::vector<Item>& items, std::vector<Column> columns, Cells cells)
    {
        kind_of_ = [&items](int row) { return items.at(row).kind; };
        show_rows(std::move(columns), int(items.size()), [&items, cells](int row) { return cells(items.at(row)); });
    }

private:
    void show_rows(std::vector<Column> columns, int count, std::function<QVariantList(int row)> values);

    std::function<const Kind*(int row)> kind_of_;
};

} // namespace korvane
