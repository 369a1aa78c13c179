#pragma once

#include "system_setup/maintenance/ui/utility_window.h"

namespace korvane {

/// The one window of `dupcheck`. Its Close button packs the database first; its close box does nothing.
class DuplicateFixForm : public UtilityWindow {
public:
    DuplicateFixForm(const QString& folder, Prompts& prompts);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void check();
    void clean_up_and_close();
};

} // namespace korvane
