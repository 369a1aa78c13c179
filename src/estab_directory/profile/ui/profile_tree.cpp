#include "estab_directory/profile/ui/profile_tree.h"

#include "widgets/layouts.h"

#include <QTreeWidget>

namespace korvane {
namespace {

class Node : public QTreeWidgetItem {
public:
    explicit Node(const ProfileNode& node) : QTreeWidgetItem({node.text}), key(node.key), stored_tick(node.ticked)
    {
        setChildIndicatorPolicy(key.estab ? DontShowIndicator : ShowIndicator);
        show_stored_tick();
    }

    bool is_ticked() const { return checkState(0) == Qt::Checked; }
    void show_stored_tick() { setCheckState(0, stored_tick ? Qt::Checked : Qt::Unchecked); }

    /// Branches that were never opened will read their ticks from the tables.
    void pass_down(bool ticked)
    {
        stored_tick = ticked;
        show_stored_tick();
        for (int index = 0; index < childCount(); ++index)
            static_cast<Node*>(child(index))->pass_down(ticked);
    }

    const ProfileKey key;
    bool stored_tick;
};

} // namespace

ProfileTree::ProfileTree(Installation& site, QWidget* parent) : Page(site, parent), tree_(new QTreeWidget)
{
    tree_->setObjectName("profile_tree");
    tree_->setAccessibleName("Licensed Establishments");
    tree_->setHeaderHidden(true);
    setLayout(column({tree_}));
    setFocusProxy(tree_);

    on(tree_, &QTreeWidget::itemExpanded, [this](QTreeWidgetItem* item) {
        if (item->childCount() == 0)
            add_nodes(item, profile_children(db(), static_cast<Node*>(item)->key));
    });
    connect(tree_, &QTreeWidget::itemChanged, this, &ProfileTree::store_tick);
    reload();
}

void ProfileTree::reload()
{
    prompts().notice("Building User Profile...");
    tree_->clear();
    add_nodes(tree_->invisibleRootItem(), profile_counties(db()));
    prompts().notice("Profile Created Successfully.");
}

void ProfileTree::add_nodes(QTreeWidgetItem* parent, const std::vector<ProfileNode>& nodes)
{
    QList<QTreeWidgetItem*> items;
    for (const ProfileNode& node : nodes)
        items << new Node(node);
    parent->addChildren(items);
    if (items.isEmpty())
        parent->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

void ProfileTree::store_tick(QTreeWidgetItem* item)
{
    auto* node = static_cast<Node*>(item);
    const bool ticked = node->is_ticked();
    if (ticked == node->stored_tick)
        return;

    tree_->setCurrentItem(node);
    prompts().notice("Selecting establishments...Please wait.");
    if (!attempt([&] { store_profile_tick(db(), node->key, ticked); }))
        return node->show_stored_tick();
    node->pass_down(ticked);
    prompts().notice("Selection Completed.");
}

} // namespace korvane
