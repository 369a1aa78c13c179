#pragma once

#include "inspection_forms/core/open_report.h"
#include "widgets/layouts.h"
#include "widgets/screen.h"

class QCheckBox;

namespace korvane {

/// One of the nine pages of the inspection screen.
class ReportPage : public Page {
    Q_OBJECT

public:
    explicit ReportPage(OpenReport& open) : Page(open.site), open_(open) {}

    /// Shows the report as it is now.
    virtual void refresh() {}
    /// The page has come to the front.
    virtual void activate() { refresh(); }
    /// Where the work on this page begins, and so where the focus goes when the user turns to it.
    virtual QWidget* entry() { return first_control(this); }

signals:
    /// One of the orders issued on the report was added or changed.
    void orders_changed();

protected:
    /// A box for the setup's switch of the CFP form, which is stored at once.
    QCheckBox* cfp_switch(const QString& caption);
    void showEvent(QShowEvent* event) override;

    OpenReport& open_;

private:
    QCheckBox* cfp_switch_ = nullptr;
};

} // namespace korvane
