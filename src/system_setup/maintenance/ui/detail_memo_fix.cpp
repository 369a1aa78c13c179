/*
 * A screen with one action: after the user confirms, it repairs the database behind a progress
 * window and shows the state of the work in a label beside the button.
 */
#include "system_setup/maintenance/ui/detail_memo_fix.h"

#include "system_setup/maintenance/core/repair.h"
#include "widgets/layouts.h"
#include "widgets/xpprogressbar.h"

namespace korvane {

DetailMemoFix::DetailMemoFix(Installation& site)
    : Screen(site, "detail_memo_fix", "Database Repair", "tools", Size::compact), status_(label({}, Role::heading))
{
    body()->addWidget(
        paragraph("This automated utility will automatically repair corupted database memo fields for Korvane."));
    body()->addLayout(row({primary_button("Repair &Now", [this] { repair(); }), status_, stretch, close_button()}));
}

void DetailMemoFix::repair()
{
    if (!prompts().confirm({"Are you SURE you want to repair your database files?", "Database Repair",
                            Buttons::ok_cancel, Severity::warning}))
        return;

    status_->setText("Working...");
    // The progress window is a temporary that lives until the repair returns or throws. On failure
    // the label is emptied, so that "Working..." does not stay.
    const bool repaired = attempt([this] { repair_database(db(), ProgressWindow().progress()); });
    status_->setText(repaired ? "Repair Completed: 100%" : "");
}

} // namespace korvane
