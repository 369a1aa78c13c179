/*
 * Asks the user to go ahead and to pick a folder, exports the tables there, then tells which texts
 * were altered and how the export ended. Declining either question returns before anything is
 * written.
 */
#include "system_setup/maintenance/ui/export_database.h"

#include "platform/failure.h"
#include "system_setup/maintenance/core/table_export.h"
#include "widgets/xpprogressbar.h"

namespace korvane {

void export_database(Installation& site, SpreadsheetFormat zexptype)
{
    Prompts& user = site.prompts();
    if (!user.confirm({"Select your export file location.", "Export Files", Buttons::ok_cancel, Severity::information}))
        return;
    const auto folder = user.folder("Select Directory - Select an export directory...");
    if (!folder)
        return;

    try {
        // The progress window is a temporary, so it is gone before the boxes below appear.
        const auto altered = export_tables(site, zexptype, *folder, ProgressWindow().progress());
        tell_of_spreadsheet_texts(site, zexptype, altered, "Export Files");
        user.notice("Export completed.");
    } catch (const Failure& failure) {
        user.message(failure.text() + "\n\nThe export is incomplete.", "Export Files", Severity::critical);
    }
}

} // namespace korvane
