/*
 * Shows the office's details and the letterhead texts through a setup form, which supplies a
 * control for each named field. The constructor does all the work: it requests the fields,
 * arranges them and then switches everything off. No handler is connected here, as there is
 * nothing for the user to set off.
 */
#include "system_setup/setup/ui/rur_info_page.h"

#include "system_setup/controls/ui/setup_form.h"
#include "widgets/layouts.h"

namespace korvane {

RurInfoPage::RurInfoPage(Installation& site) : Page(site)
{
    auto* fields = new SetupForm(site, this);
    QLineEdit* zip = fields->line("rur_zip");
    // State and zip share one form row with one label, so the zip needs a name of its own for
    // screen readers.
    zip->setAccessibleName("Zip");
    QFormLayout* office = form({{"Name:", fields->line("rur_name")},
                                {"Name 2:", fields->line("rur_name2")},
                                {"Address:", fields->line("rur_address")},
                                {"City:", fields->line("rur_city")},
                                {"State/Zip:", row({fields->line("rur_state"), zip})},
                                {"Phone:", fields->line("rur_phone")}});
    QPlainTextEdit* head = fields->memo("letter_head");
    QPlainTextEdit* foot = fields->memo("letter_foot");
    auto* preview = new QPushButton("Preview Letterhead");

    // Every control is off, so the page says why rather than look broken.
    setLayout(column({paragraph("The letterhead is shown as stored. Nothing on this page can be changed.", Role::muted),
                      group("Department of Water Protection Info", office),
                      caption("Letterhead Text (mission statement-italics format):", head), head,
                      caption("Letterhead Footer Text (agency contact information):", foot), foot,
                      row({fields->check("dologo", "Print Header Logo"), stretch, preview})}));
    // Comes after the last field is requested. The preview button is not made by the form and has
    // to be switched off separately.
    fields->set_enabled(false);
    preview->setEnabled(false);
}

} // namespace korvane
