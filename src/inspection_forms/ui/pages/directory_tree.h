#pragma once

#include "inspection_forms/core/directory_listing.h"

#include <QTreeWidget>

namespace korvane {

/// Counties, their cities and their establishments. A branch is filled when it opens.
class DirectoryTree : public QTreeWidget {
    Q_OBJECT

public:
    explicit DirectoryTree(DirectoryListing listing);

    void rebuild();
    /// Opens the way to an establishment and marks it, if it is in the tree. Emits nothing.
    void reveal(const Establishment& establishment);

signals:
    void chosen(qint64 rowid);

private:
    void add_nodes(QTreeWidgetItem* parent, const std::vector<DirectoryListing::Node>& nodes, int level);
    void fill(QTreeWidgetItem* branch);

    DirectoryListing listing_;
    bool revealing_ = false;
};

} // namespace korvane
