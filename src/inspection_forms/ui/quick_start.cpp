/*
 * Shows the establishment of a due inspection, asks for the type, date and time, and makes a new
 * report from them. The constructor builds the whole screen; the New Report button runs start_new,
 * which notes the establishment in the report and hands over to the order form.
 */
#include "inspection_forms/ui/quick_start.h"

#include "inspection_forms/ui/controls.h"
#include "inspection_forms/ui/orderform.h"
#include "records/text.h"
#include "widgets/layouts.h"

namespace korvane {
namespace {

QString establishment_block(const DueActivity& due)
{
    // An empty field keeps its line, so the block has the same layout for each establishment.
    return QStringList{due.name.trimmed(),
                       due.sub_desc.trimmed(),
                       "",
                       "Address 1: " + due.addr1.trimmed(),
                       "Address 2: " + due.addr2.trimmed(),
                       "City: " + proper_case(due.city),
                       "County: " + proper_case(due.cnty_name),
                       "Estab #: " + due.licennum}
        .join(u'\n');
}

} // namespace

QuickStart::QuickStart(Installation& site, const DueActivity& due)
    : Screen(site, "quick_start", "Quick Start... " + due.type.trimmed(), due.kind->icon, Size::compact)
{
    auto* types = new TypeOptions(
        {InspectionType::full, InspectionType::follow_up, InspectionType::partial, InspectionType::construction});
    DateBox* date = required_date_box("Date:", site.today());
    auto* time = new TimeChoice(site.clock());

    // Runs after the constructor has returned, so it copies `due`. Of the kind only the pointer is
    // copied; the kind itself must outlive the screen.
    const auto start_new = [=, this, &site] {
        auto start = new_report(site, *due.kind, types->insp_option(), date->date(), time->time());
        if (!start)
            return;
        // Both must be set before the order form is built from the report.
        start->quick_start_licenz = due.licennum;
        start->quick_start_sub_num = due.sub_num;
        hand_over(std::make_unique<OrderForm>(site, *start));
    };

    body()->addWidget(group("Establishment", column({paragraph(establishment_block(due))})));
    body()->addWidget(types);
    body()->addWidget(group("Inspection Date/Time", row({caption("&Date:", date), date, {time, 1}})));
    body()->addLayout(row({primary_button("&New Report", "add", start_new), stretch, close_button()}));
}

} // namespace korvane
