#pragma once

#include "records/inspection.h"
#include "widgets/screen.h"

namespace korvane {

class BoundForm;
class NavigationButtons;

/// The pools of a pool report, one at a time. Every change reaches `report` at once.
class SwplData : public Dialog {
public:
    SwplData(Installation& site, QWidget* parent, Inspection& report);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLayout* identity_line();
    QWidget* data_page();
    QLayout* chemistry();
    QLayout* safety_checks();
    QLayout* filter_flow();
    QWidget* number(const QString& field);
    QWidget* help_caption(const QString& text, QWidget* buddy);

    /// The places of the pools that can be moved to. One marked deleted is among them only while it is in view.
    std::vector<int> reachable() const;
    void show_pool(std::optional<int> place);
    void take_edit(const QString& field);

    Inspection& report_;
    std::optional<int> place_;
    PoolData shown_;
    BoundForm* form_;
    NavigationButtons* navigation_;
    QWidget* photos_;
};

} // namespace korvane
