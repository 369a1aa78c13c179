#include "app_shell/ui/activity_view.h"

#include "widgets/theme.h"

#include <QHeaderView>

namespace korvane {

ActivityView::ActivityView(const QString& name, const QString& empty_text) : RowsView(name)
{
    set_empty_text(empty_text);
    setIconSize({18, 18});
    verticalHeader()->setDefaultSectionSize(32);
    set_decorator([this](int row, int column, int role) -> QVariant {
        if (role == Qt::DecorationRole && column == 0)
            return icon(kinds_.at(row)->icon, colors::accent);
        if (role == Qt::ForegroundRole && column < 2)
            return colors::muted;
        return {};
    });
}

} // namespace korvane
