#pragma once

class QMenuBar;

namespace korvane {

class Navigator;

/// Fills the menu bar of the main program.
void mainmenu(QMenuBar& bar, Navigator& navigator);

} // namespace korvane
