#pragma once

#include "cfp_form/core/cfp_editions.h"
#include "records/inspection.h"

namespace korvane {

/// Sets in `record` all that the report's open orders decide: statuses, repeat and COS marks and the two totals.
/// The inspector's marks stay unless an order overrides them.
void calculate_cfp(CfpRecord& record, const Inspection& report, const CfpEdition& edition = cfp_edition_58());

/// The report's CFP form as it stands now, a blank one if it has none yet: with the report's header, and with all that
/// the orders decide worked out from the orders as they are now. The one way in which a form is brought up to date, for
/// the CFP screen as for what is printed and saved.
CfpRecord current_cfp_form(const Inspection& report);

/// Whether every item that the inspector must judge has a status.
bool is_complete(const CfpRecord& record);

/// Makes the record's number, establishment block, date and time those of the report. The items are left alone, and
/// so is a `purpose` that is already set.
void take_header(CfpRecord& record, const InspectionHeader& header);

} // namespace korvane
