/*
 * Fills a three-level tree step by step: rebuild() puts in the counties, and fill() asks the
 * listing for a branch's children when it opens. A node carries its key under Qt::UserRole and its
 * level as the item type, from which fill() tells what to load. A user's pick of an establishment
 * emits chosen(), while reveal() walks down by keys with that signal held back.
 */
#include "inspection_forms/ui/pages/directory_tree.h"

#include <QScopedValueRollback>

namespace korvane {
namespace {

enum Level { county_level = QTreeWidgetItem::UserType, city_level, establishment_level };

QVariant key_of(const QTreeWidgetItem* node)
{
    return node->data(0, Qt::UserRole);
}

QTreeWidgetItem* child_with_key(const QTreeWidgetItem* parent, const QVariant& key)
{
    for (int index = 0; index < parent->childCount(); ++index) {
        if (key_of(parent->child(index)) == key)
            return parent->child(index);
    }
    return nullptr;
}

} // namespace

DirectoryTree::DirectoryTree(DirectoryListing listing) : listing_(std::move(listing))
{
    setAccessibleName("Establishments");
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setIndentation(14);
    setExpandsOnDoubleClick(false);
    connect(this, &QTreeWidget::itemExpanded, this, &DirectoryTree::fill);
    // A single click toggles a branch, so the view's own toggling on a double click is off.
    connect(this, &QTreeWidget::itemClicked, this,
            [](QTreeWidgetItem* node) { node->setExpanded(!node->isExpanded()); });
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
        // Null when the selection was just cleared, as by rebuild().
        const QTreeWidgetItem* node = selectedItems().value(0);
        if (node && node->type() == establishment_level && !revealing_)
            emit chosen(key_of(node).toLongLong());
    });
    ensurePolished(); // or a reveal() before the tree is shown would fix the rows at the unstyled height
    rebuild();
}

void DirectoryTree::rebuild()
{
    clear();
    add_nodes(invisibleRootItem(), listing_.counties(), county_level);
}

void DirectoryTree::reveal(const Establishment& establishment)
{
    // Rolled back on the early return too, so later clicks emit again.
    const QScopedValueRollback revealing(revealing_, true);
    clearSelection();
    QTreeWidgetItem* node = invisibleRootItem();
    for (const QVariant& key :
         QVariantList{establishment.cnty_code, DirectoryListing::city_key(establishment.city), establishment.rowid}) {
        node = child_with_key(node, key);
        if (!node)
            return;
        // A closed branch may have no children yet, and the next key would not be found. On the
        // establishment itself this does nothing.
        fill(node);
    }
    setCurrentItem(node);
    scrollToItem(node, PositionAtCenter);
}

void DirectoryTree::add_nodes(QTreeWidgetItem* parent, const std::vector<DirectoryListing::Node>& nodes, int level)
{
    QList<QTreeWidgetItem*> children;
    for (const DirectoryListing::Node& node : nodes) {
        auto* child = new QTreeWidgetItem(QStringList(node.text), level);
        child->setData(0, Qt::UserRole, node.key);
        // Without children Qt would draw no arrow, and the branch could not be seen to open.
        if (level != establishment_level)
            child->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        children << child;
    }
    parent->addChildren(children);
}

void DirectoryTree::fill(QTreeWidgetItem* branch)
{
    // reveal() may have filled the branch before it expands; a second filling would double its
    // children.
    if (branch->childCount() > 0)
        return;
    const QString key = key_of(branch).toString();
    if (branch->type() == county_level)
        add_nodes(branch, listing_.cities(key), city_level);
    else if (branch->type() == city_level)
        add_nodes(branch, listing_.establishments(key_of(branch->parent()).toString(), key), establishment_level);
}

} // namespace korvane
