#pragma once

#include "records/kind.h"
#include "widgets/screen.h"

class QStackedWidget;

namespace korvane {

class ReportDetailPage;
class RowsView;

/// The stored reports of one kind, one at a time or as a list. The list's current row is the displayed report.
class KindTab : public Page {
    Q_OBJECT

public:
    KindTab(Installation& site, const Kind& kind);

    RowsView* reports() const { return reports_; }

signals:
    void close_requested();

private:
    QLayout* buttons();
    QWidget* cfp_switch();
    void delete_displayed();
    void refresh();

    const Kind& kind_;
    QStackedWidget* pages_;
    ReportDetailPage* detail_;
    RowsView* reports_;
    QToolButton* list_toggle_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* preview_ = nullptr;
};

} // namespace korvane
