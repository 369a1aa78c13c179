#pragma once

#include "inspection_forms/core/form_kind.h"
#include "inspection_forms/core/orders.h"

#include <QTreeWidget>

namespace korvane {

/// The catalogue as two trees, of all orders and of the bookmarks, one of them in sight. They stay as they were built.
class OrderTrees : public QWidget {
    Q_OBJECT

public:
    OrderTrees(const FormKind& form, const Catalogue& catalogue, bool flat_bookmarks);

    /// Takes the mark off any node but that of the order at `place`.
    void follow(int place);

signals:
    /// `place` is the order's in the catalogue, or -1 for a category.
    void node_chosen(int place);

private:
    QTreeWidget* new_tree(const QString& name, const std::vector<OrderBranch>& branches,
                          const std::function<void(QTreeWidgetItem&, int place)>& describe);
};

} // namespace korvane
