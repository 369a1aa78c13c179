/*
 * Shows the county picker under its instructions, and brings it to a working county whenever the
 * program shows the page.
 */
#include "system_setup/setup/ui/counties_page.h"

#include "system_setup/controls/ui/county_picker.h"
#include "widgets/layouts.h"

#include <QShowEvent>

namespace korvane {

CountiesPage::CountiesPage(Installation& site) : Page(site), picker_(new CountyPicker(site))
{
    QLabel* instructions = paragraph("Select the desired county or counties from the list below by clicking on the "
                                     "checkbox to the right of the county name.");
    setLayout(column({group(" Instructions ", column({instructions})), {picker_, 1}}));
}

void CountiesPage::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Skipping them leaves the picker as the user had it.
    if (event->spontaneous())
        return;
    attempt([this] {
        if (!picker_->is_on_working_county())
            picker_->toggle_shown();
    });
}

} // namespace korvane
