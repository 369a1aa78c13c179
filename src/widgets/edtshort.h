#pragma once

class QApplication;
class QMenu;
class QWidget;

namespace korvane {

/// The shortcut menu of edit commands for a box that takes typing, owned by the box; null for anything else.
QMenu* edtshort(QWidget* box);
/// Makes a right-click open that menu in every box that has no menu of its own.
void install_edtshort(QApplication& application);

} // namespace korvane
