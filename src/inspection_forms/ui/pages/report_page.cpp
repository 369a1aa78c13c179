/*
 * Gives a page an optional check box for the setup's fei_form, stored at a click and read again at
 * each showing.
 */
#include "inspection_forms/ui/pages/report_page.h"

#include <QCheckBox>

namespace korvane {

QCheckBox* ReportPage::cfp_switch(const QString& caption)
{
    cfp_switch_ = new QCheckBox(caption);
    connect(cfp_switch_, &QCheckBox::clicked, this, [this](bool ticked) {
        // setChecked() emits no clicked(), so taking the tick back stores nothing.
        if (!attempt([&] { update_setup(db(), {{"fei_form", ticked}}); }))
            cfp_switch_->setChecked(!ticked);
    });
    return cfp_switch_;
}

void ReportPage::showEvent(QShowEvent*)
{
    if (cfp_switch_) // two pages have one
        attempt([this] { cfp_switch_->setChecked(site().setup().fei_form); });
}

} // namespace korvane
