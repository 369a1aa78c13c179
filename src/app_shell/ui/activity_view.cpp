/*
 * Shows a list whose cell values are computed only when asked for: show_items in the header stores
 * a lookup from row to kind, then show_rows wraps the count and the value function in a FixedRows
 * model, and the decorator uses the lookup to pick the icon in column 0.
 */
#include "app_shell/ui/activity_view.h"

#include "widgets/theme.h"

#include <QHeaderView>
#include <numeric>

namespace korvane {
namespace {

/// Rows in a fixed order, whose values are made when they are asked for.
class FixedRows : public Rows {
public:
    FixedRows(std::vector<Column> columns, int count, std::function<QVariantList(int)> values)
        : Rows(std::move(columns)), values_(std::move(values))
    {
        keys_.resize(count);
        // The keys are the row numbers themselves, so a count of 3 gives 0, 1 and 2; the order is
        // the caller's, which is why sort and reload do nothing.
        std::iota(keys_.begin(), keys_.end(), 0);
    }

    QVariantList values(int row) override { return values_(row); }
    void sort(int, Qt::SortOrder) override {}
    void reload() override {}

private:
    std::function<QVariantList(int)> values_;
};

} // namespace

ActivityView::ActivityView(const QString& name, const QString& empty_text) : RowsView(name)
{
    set_empty_text(empty_text);
    setIconSize({18, 18});
    verticalHeader()->setDefaultSectionSize(32);
    set_decorator([this](int row, int column, int role) -> QVariant {
        if (role == Qt::DecorationRole && column == 0)
            return icon(kind_of_(row)->icon, colors::accent);
        if (role == Qt::ForegroundRole && column < 2)
            return colors::muted;
        return {};
    });
}

void ActivityView::show_rows(std::vector<Column> columns, int count, std::function<QVariantList(int)> values)
{
    set_rows(std::make_unique<FixedRows>(std::move(columns), count, std::move(values)));
}

} // namespace korvane
