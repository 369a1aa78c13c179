#pragma once

#include "records/kind.h"
#include "widgets/screen.h"

class QLabel;
class QTabWidget;

namespace korvane {

class NavigationButtons;

/// Completed Inspections: the stored reports of the five kinds, to browse, reprint and delete.
class DataActivity : public Screen {
public:
    explicit DataActivity(Installation& site);

private:
    /// A kind's reports are read when its tab is first shown.
    void activate(const Kind& kind);
    void close_from(const Kind& kind);

    QLabel* kind_title_;
    NavigationButtons* navigation_;
    QTabWidget* tabs_;
};

} // namespace korvane
