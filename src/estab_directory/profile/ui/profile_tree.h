#pragma once

#include "estab_directory/profile/core/profile.h"
#include "widgets/screen.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace korvane {

/// The licensed establishments by county and city, with a check box on every node. A tick is passed down, never up,
/// and stored at once. The page has no margins and no heading of its own.
class ProfileTree : public Page {
public:
    explicit ProfileTree(Installation& site, QWidget* parent = nullptr);

    /// Builds the tree anew, for when the establishments have changed.
    void reload();

private:
    void add_nodes(QTreeWidgetItem* parent, const std::vector<ProfileNode>& nodes);
    void store_tick(QTreeWidgetItem* item);

    QTreeWidget* tree_;
};

} // namespace korvane
