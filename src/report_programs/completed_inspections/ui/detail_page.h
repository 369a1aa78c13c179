#pragma once

#include "records/inspection.h"
#include "widgets/screen.h"

class QLineEdit;

namespace korvane {

class BoundForm;
class RowsView;

/// One stored report, to be read only: its header, its orders, its comment and the establishment as it was then.
class ReportDetailPage : public Page {
public:
    ReportDetailPage(Installation& site, const Kind& kind);

    /// The report whose header has this rowid, or a blank page.
    void show_report(std::optional<qint64> rowid);

private:
    QLayout* heading();
    QWidget* general_comment();
    QWidget* establishment_info();
    QLayout* mark(const QString& field);

    const Kind& kind_;
    InspectionHeader header_;
    BoundForm* fields_;
    QLineEdit* type_word_;
    RowsView* orders_;
};

} // namespace korvane
