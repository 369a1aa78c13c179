/*
 * Lays out the transfer as a page: instructions, the date of the last transfer and a
 * TransferPanel, which does the work. The page runs nothing itself; when the panel emits finished,
 * it emits its own finished for whoever holds the page.
 */
#include "system_setup/exchange/transfer/ui/file_transfer_page.h"

#include "records/system_information.h"
#include "system_setup/controls/ui/setup_form.h"
#include "system_setup/exchange/transfer/ui/transfer_panel.h"
#include "widgets/layouts.h"

namespace korvane {

FileTransferPage::FileTransferPage(Installation& site) : Page(site)
{
    QLabel* instructions = paragraph("The following procedure will transfer all inspection records from this computer "
                                     "to the network.  All license information and selected counties will be updated. "
                                     "Click the button below to perform the upload/download.");
    QLineEdit* last_date = (new SetupForm(site, this))->display("download_date");
    last_date->setFixedWidth(110);
    // Without a third argument the panel's row of buttons ends after its own two.
    auto* panel = new TransferPanel(site, utilities_version);
    connect(panel, &TransferPanel::finished, this, &FileTransferPage::finished);

    setLayout(column({group("Instructions", column({instructions})),
                      form({{"Last Download/Upload Date:", row({last_date, stretch})}}), panel, stretch}));
}

} // namespace korvane
