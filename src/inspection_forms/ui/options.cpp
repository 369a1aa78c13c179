/*
 * Builds the dialog offered after a save: one panel schedules a follow-up visit, and another
 * prints an envelope for the saved report's physical address.
 */
#include "inspection_forms/ui/options.h"

#include "estab_directory/appointments/ui/outlook.h"
#include "estab_directory/envelopes/ui/envelope_print.h"
#include "widgets/layouts.h"

namespace korvane {

Options::Options(Installation& site, QWidget* parent, const Kind& kind, const InspectionHeader& saved)
    : Dialog(site, parent, "options", "Options")
{
    // Keeps its own copy of `saved` but only a reference to `kind`, which must outlive the panel.
    const auto follow_up = [&kind, saved](const Visit& visit) { return follow_up_inspection(kind, saved, visit); };
    body()->addWidget(group("Schedule Follow-Up Inspection", column({new AppointmentPanel(site, follow_up)})), 1);
    body()->addWidget(
        group("Print Envelope", column({new AddressPanel(site, {physical_address(saved)}, saved.licennum)})));
    body()->addLayout(row({stretch, close_button()}));
    setMinimumWidth(520);
}

} // namespace korvane
