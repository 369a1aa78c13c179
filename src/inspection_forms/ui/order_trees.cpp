/*
 * Shows a catalogue as two trees in a stack, with a pair of radio buttons choosing which is in
 * sight. Both come from new_tree(), which stores each order's place in the catalogue under
 * Qt::UserRole, and -1 for a category. Clicks and selection changes send that number out as
 * node_chosen(); follow() works the other way and drops a selection that no longer matches the
 * order shown. The nodes are built once, in the constructor, so their places hold only while the
 * catalogue keeps its order.
 */
#include "inspection_forms/ui/order_trees.h"

#include "widgets/layouts.h"

#include <QPainter>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QStyledItemDelegate>

namespace korvane {
namespace {

// In logical pixels. The pixmaps are 32 pixels a side with a device pixel ratio of 2, so they
// still take 16.
constexpr int badge_size = 16;

/// A digit on a coloured disc, so that the meaning does not rest on the colour alone.
QIcon badge(const QString& digit, const QColor& color)
{
    QPixmap picture(2 * badge_size, 2 * badge_size);
    picture.setDevicePixelRatio(2);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(0, 0, badge_size, badge_size);

    QFont font = painter.font();
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    // A white digit would be lost on yellow, so that disc takes the ink colour.
    painter.setPen(color == colors::yellow ? colors::ink : QColor(Qt::white));
    painter.drawText(QRect(0, 0, badge_size, badge_size), Qt::AlignCenter, digit);
    // Ends the painter before the icon is made from the pixmap; as a local, it would otherwise
    // stay active until after the return value exists.
    painter.end();
    return picture;
}

/// Takes a badge's room, so that the numbers of orders without one line up with the rest.
QIcon no_badge()
{
    QPixmap picture(2 * badge_size, 2 * badge_size);
    picture.setDevicePixelRatio(2);
    picture.fill(Qt::transparent);
    return picture;
}

/// A tree whose long texts take further lines rather than being cut short, as wide as it is now.
class WrappingTree : public QTreeWidget {
public:
    WrappingTree()
    {
        setWordWrap(true);
        setTextElideMode(Qt::ElideNone);
        setItemDelegate(new Delegate(this));
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QTreeWidget::resizeEvent(event);
        // Wrapping depends on the width alone, so a change of height needs no new layout.
        if (event->size().width() != event->oldSize().width())
            doItemsLayout(); // the lines that each text takes
    }

private:
    /// Measures a text in the room that its node leaves it: the tree's width less the node's indentation.
    class Delegate : public QStyledItemDelegate {
    public:
        explicit Delegate(WrappingTree* tree) : QStyledItemDelegate(tree), tree_(tree) {}

        QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
        {
            constexpr int margins = 12; // of the text and its icon, on both sides together
            // A decorated root indents even the top nodes by one step, and each ancestor adds
            // another. An order under a category is at depth 2 and, at an indentation of 14, loses
            // 28 pixels.
            int depth = tree_->rootIsDecorated() ? 1 : 0;
            for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
                ++depth;
            QStyleOptionViewItem item = option;
            initStyleOption(&item, index);
            int room = tree_->viewport()->width() - depth * tree_->indentation() - margins;
            if (!item.icon.isNull())
                room -= item.decorationSize.width() + margins / 2;
            // The height of 0 sets no limit, as boundingRect() returns what the wrapped text
            // needs. The width stays at least 1 even when the tree is narrower than its
            // indentation.
            const QRect text =
                item.fontMetrics.boundingRect(QRect(0, 0, std::max(room, 1), 0), Qt::TextWordWrap, item.text);
            QSize hint = QStyledItemDelegate::sizeHint(option, index);
            // With a line height of 16, a text that wraps to 48 adds 32, and a text of one line
            // adds nothing.
            hint.rheight() += std::max(0, text.height() - item.fontMetrics.height()); // the further lines
            return hint;
        }

    private:
        const WrappingTree* tree_;
    };
};

/// By a food order's priority, or a lodging order's weight.
QHash<QString, QIcon> tree_images(const FormKind& form)
{
    QHash<QString, QIcon> images;
    if (form.is_food()) {
        images["1"] = badge("1", colors::danger);
        images["2"] = badge("2", colors::yellow);
    }
    if (form.is_weighted()) {
        // A weight outside this list, such as 6, has no badge, and its order takes the unmarked
        // icon.
        for (const int wt : {1, 2, 3, 4, 5, 7}) {
            const QString digit = QString::number(wt);
            images[digit] = badge(digit, wt >= 5 ? colors::danger : wt >= 3 ? colors::caution : colors::muted);
        }
    }
    return images;
}

} // namespace

OrderTrees::OrderTrees(const FormKind& form, const Catalogue& catalogue, bool flat_bookmarks)
{
    const QHash<QString, QIcon> images = tree_images(form);
    // Where no order can have a badge there is nothing to line up with, so a null icon leaves no
    // gap.
    const QIcon unmarked = images.isEmpty() ? QIcon() : no_badge();
    auto* trees = new QStackedWidget;
    trees->addWidget(new_tree("Order Tree", all_orders_tree(catalogue), [&](QTreeWidgetItem& node, int place) {
        const CatalogueOrder& order = catalogue[place];
        node.setText(0, order.order_num.trimmed());
        node.setToolTip(0, "<p>" + order.desc.toHtmlEscaped() + "</p>");
        node.setIcon(0, images.value(form.is_food() ? order.tier : QString::number(order.wt), unmarked));
    }));
    trees->addWidget(new_tree("Bookmark Tree", bookmark_tree(catalogue, flat_bookmarks),
                              [&](QTreeWidgetItem& node, int place) { node.setText(0, catalogue[place].book_desc); }));

    auto* all_orders = new QRadioButton("All &Orders");
    all_orders->setChecked(true);
    // One connection serves both buttons: they exclude each other, so choosing the bookmarks
    // unticks this one and brings up tree 1.
    connect(all_orders, &QRadioButton::toggled, trees, [trees](bool all) { trees->setCurrentIndex(all ? 0 : 1); });
    setLayout(column({row({all_orders, new QRadioButton("Boo&kmarks"), stretch}), {trees, 1}}));
}

void OrderTrees::follow(int place)
{
    for (QTreeWidget* tree : findChildren<QTreeWidget*>()) {
        const QTreeWidgetItem* node = tree->selectedItems().value(0);
        // A category holds -1, so it is cleared for any real place. Clearing leaves no selected
        // node, so the selection handler sends nothing back.
        if (node && node->data(0, Qt::UserRole) != place)
            tree->clearSelection();
    }
}

// `describe` is called only during the build and is not kept, so callers may capture their locals
// by reference.
QTreeWidget* OrderTrees::new_tree(const QString& name, const std::vector<OrderBranch>& branches,
                                  const std::function<void(QTreeWidgetItem&, int place)>& describe)
{
    auto* tree = new WrappingTree;
    tree->setAccessibleName(name);
    tree->setHeaderHidden(true);
    tree->setIndentation(14);
    tree->setExpandsOnDoubleClick(false);
    for (const OrderBranch& branch : branches) {
        QTreeWidgetItem* parent = tree->invisibleRootItem();
        // A branch without a text gets no category node; its orders hang straight from the root.
        if (!branch.text.isEmpty()) {
            parent = new QTreeWidgetItem(tree, {branch.text});
            parent->setToolTip(0, branch.text);
            parent->setData(0, Qt::UserRole, -1);
        }
        for (const int place : branch.orders) {
            auto* node = new QTreeWidgetItem(parent);
            node->setData(0, Qt::UserRole, place);
            describe(*node, place);
        }
    }

    // Needed beside the selection handler, because a click on the node already selected changes no
    // selection.
    connect(tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) {
        node->setExpanded(!node->isExpanded());
        emit node_chosen(node->data(0, Qt::UserRole).toInt());
    });
    connect(tree, &QTreeWidget::itemSelectionChanged, this, [this, tree] {
        const QTreeWidgetItem* node = tree->selectedItems().value(0);
        // Moving through the tree with the keyboard reports orders, but passes over a category
        // that has some.
        if (node && node->childCount() == 0)
            emit node_chosen(node->data(0, Qt::UserRole).toInt());
    });
    return tree;
}

} // namespace korvane
