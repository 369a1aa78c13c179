#pragma once

#include "records/installation.h"
#include "widgets/dialog_prompts.h"

#include <QApplication>

namespace korvane {

class Screen;

/// What every program's main() begins with: the look, the edit menu, and the real clock, desktop, disk and prompts.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    Surroundings surroundings() { return {clock_, desktop_, disk_, prompts_}; }

    /// Runs the program's body and returns its exit code. If it throws, says why and returns 1.
    int run(const std::function<int()>& body);
    /// Shows `screen` as the program's window until it finishes.
    int exec_screen(Screen& screen);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    Clock clock_;
    Desktop desktop_;
    Disk disk_;
    DialogPrompts prompts_;
};

/// Shows a window of its own in the middle of the desktop, wherever the window manager would have put it.
void show_centred(QWidget& window);

} // namespace korvane
