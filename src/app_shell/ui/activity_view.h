#pragma once

#include "records/kind.h"
#include "widgets/rows_view.h"

namespace korvane {

/// A list of the main screen. Each row begins with the icon of its kind, and its key is its place in the list.
class ActivityView : public RowsView {
public:
    ActivityView(const QString& name, const QString& empty_text);

    /// `cells` gives the values of an item's row.
    template <class Item, class Cells>
    void show_items(const std::vector<Item>& items, std::vector<Column> columns, Cells cells)
    {
        std::vector<QVariantList> rows;
        kinds_.clear();
        for (const Item& item : items) {
            rows.push_back(cells(item));
            kinds_.push_back(item.kind);
        }
        set_rows(std::make_unique<ValueRows>(std::move(columns), std::move(rows)));
    }

private:
    std::vector<const Kind*> kinds_;
};

} // namespace korvane
