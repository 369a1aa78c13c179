#pragma once

#include "system_setup/maintenance/ui/utility_window.h"

namespace korvane {

/// The one window of `reindexer`.
class ReindexWindow : public UtilityWindow {
public:
    ReindexWindow(const QString& folder, Prompts& prompts);

private:
    void rebuild();
};

} // namespace korvane
