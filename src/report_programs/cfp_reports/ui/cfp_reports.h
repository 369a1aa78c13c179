#pragma once

#include "records/inspection.h"
#include "widgets/screen.h"

class QLabel;

namespace korvane {

class BoundForm;
class RowsView;

/// Browses and previews the saved CFP forms.
class CfpReports : public Screen {
public:
    explicit CfpReports(Installation& site);

private:
    void show_current();
    void switch_view();
    void print_preview();

    CfpRecord shown_;
    BoundForm* form_;
    RowsView* list_;
    QLabel* incomplete_;
    QPushButton* more_;
    QWidget* browser_; ///< the fields and the buttons
    int above_ = 0;    ///< the place in the body of the room above them
};

} // namespace korvane
