/*
 * Wraps a TransferPanel in a screen of its own, with the date of the last transfer above it. The
 * panel checks the connection and runs the transfer; its finished signal makes the screen call
 * finish().
 */
#include "system_setup/exchange/transfer/ui/file_transfer_screen.h"

#include "system_setup/controls/ui/setup_form.h"
#include "system_setup/exchange/transfer/ui/transfer_panel.h"
#include "widgets/layouts.h"

namespace korvane {

FileTransfer::FileTransfer(Installation& site, const QString& program_version)
    : Screen(site, "file_transfer", "Electronic File Transfer", "transfer", Size::compact)
{
    auto* fields = new SetupForm(site, this);
    // The screen's close button is handed over to stand in the panel's row, after the panel's own
    // two.
    auto* panel = new TransferPanel(site, program_version, close_button());
    on(panel, &TransferPanel::finished, [this] { finish(); });

    body()->addWidget(paragraph("This utility will electronically transfer your inspection records to the central "
                                "system.  Click the button below to start."));
    body()->addLayout(form({{"&Last Transfer Date:", row({fields->date("download_date"), stretch})}}));
    body()->addWidget(panel);
}

} // namespace korvane
