/*
 * A screen whose button checks the database behind a progress window and then opens the written
 * report in another program. The findings appear only in that report; if it cannot be opened, the
 * user is told so.
 */
#include "system_setup/maintenance/ui/validate_database.h"

#include "system_setup/maintenance/core/validation.h"
#include "widgets/layouts.h"
#include "widgets/xpprogressbar.h"

namespace korvane {

ValidateDatabase::ValidateDatabase(Installation& site)
    : Screen(site, "validate_database", "Validate Database", "database", Size::compact)
{
    body()->addWidget(label("Validate Database Info", Role::heading));
    body()->addWidget(paragraph(
        "Use this utility to help identify problems with your database. Click the button below to run the utility."));
    body()->addLayout(row({primary_button("Validate &Database Now", [this] { validate(); }), stretch, close_button()}));
}

void ValidateDatabase::validate()
{
    // A Failure thrown here leaves the method, so no report is opened after a check that could not
    // finish.
    const QString report = validate_database(site(), ProgressWindow().progress());
    open_or_tell(site().desktop(), prompts(), report,
                 "The report is written, but no program on this computer could open it", windowTitle());
}

} // namespace korvane
