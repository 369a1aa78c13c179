#pragma once

#include "widgets/screen.h"

namespace korvane {

class MainWindow;

/// The notice for a new installation, which leads to System Setup and from there out of the program. Nothing opens it.
class NewInstall : public Screen {
public:
    explicit NewInstall(MainWindow& window);
};

} // namespace korvane
