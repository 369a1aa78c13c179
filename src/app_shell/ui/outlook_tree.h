#pragma once

class QTreeWidget;

namespace korvane {

class Navigator;

// The trees of the main screen. A click on a node, or Enter, goes to its place.

QTreeWidget* inspection_tree(Navigator& navigator);
/// `more_screens` adds a last node, which holds the screens that nothing else leads to.
QTreeWidget* reports_tree(Navigator& navigator, bool more_screens);
QTreeWidget* utilities_tree(Navigator& navigator);

} // namespace korvane
