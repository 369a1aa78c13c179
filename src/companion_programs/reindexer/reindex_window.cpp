/*
 * Offers one button that rebuilds the index files of the database. The click asks for
 * confirmation, then runs the rebuild under work_under() with a progress window, and a status line
 * reports success.
 */
#include "companion_programs/reindexer/reindex_window.h"

#include "system_setup/maintenance/core/reindex.h"
#include "widgets/layouts.h"
#include "widgets/xpprogressbar.h"

namespace korvane {

ReindexWindow::ReindexWindow(const QString& folder, Prompts& prompts)
    : UtilityWindow(folder, prompts, "Index Restore", "tools", "Index Copy and Repair",
                    "This automated utility will copy and repair all database index files for Korvane. ")
{
    setObjectName("reindex");
    setWindowTitle("Reindex Database");
    setAccessibleDescription("Database Utilities");

    auto* start = new QPushButton("Copy and &Repair Indexes Now");
    set_role(start, Role::primary);
    connect(start, &QPushButton::clicked, this, &ReindexWindow::rebuild);
    body()->addLayout(row({start, stretch, label("v.11.0.0  1-Jan-2019", Role::muted)}));
}

void ReindexWindow::rebuild()
{
    if (!prompts().confirm(
            {"Are you SURE you want to restore your index files?", box_title(), Buttons::ok_cancel, Severity::warning}))
        return;
    // The temporary ProgressWindow lives until reindex() has returned, so the progress object
    // taken from it stays usable throughout. The status text appears only if work_under() returns
    // true.
    if (work_under("Reindexing files. Please wait...", [this] { reindex(db(), ProgressWindow().progress()); }))
        set_status("Re-Index completed...", std::chrono::seconds(3));
}

} // namespace korvane
