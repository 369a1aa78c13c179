/*
 * Builds the wizard's last six pages: folders, logo, signature, options, counties and a closing
 * note. Controls are tied to a setup field by its name, so a button and the picture beside it work
 * together by naming the same field. Inking and county selection go to components that take the
 * installation itself, which is why the signature page reloads its fields after signing. No page
 * here adds a step of its own to "Next>>".
 */
#include "companion_programs/setupwizard/ui/preference_pages.h"

#include "system_setup/controls/ui/county_picker.h"
#include "system_setup/controls/ui/inspector_sign.h"
#include "system_setup/controls/ui/setup_fields.h"
#include "widgets/layouts.h"
#include "widgets/picture_slot.h"

#include <QGroupBox>

namespace korvane {

ParametersPage::ParametersPage(Installation& site) : WizardPage(site, "System Parameters")
{
    // The string names the setup field that receives the folder, so each caller decides where its
    // choice is stored.
    const auto folder = [this](const char* field) {
        return folder_field(prompts(), fields(), field, "Select Direcory");
    };
    QFormLayout* directories = form({{"Home Directory:", folder("home_dir")},
                                     {"Upload Directory:", folder("upload")},
                                     {"Download Directory:", folder("download")},
                                     {"Backup Directory:", folder("backup_dir")}});
    QFormLayout* pdf_directory = form({{"PDF Storage Directory:", folder("pdf_dir")}});
    // The forms stand in separate boxes and would each size their caption column alone, leaving
    // the folder boxes out of line.
    align_captions({directories, pdf_directory});

    body()->addWidget(group("File Directories", directories));
    body()->addWidget(group(
        "PDF File Creator",
        column({paragraph("Korvane 2007 is capable of automatically converting your inspection reports to PDF "
                          "format. To use this feature, you MUST provide a location for the system to store the "
                          "PDF files.",
                          Role::muted),
                pdf_directory, switch_question("do_pdf", "Do you want to generate a PDF file for each inspection?")})));
    body()->addStretch();
}

LogoPage::LogoPage(Installation& site) : WizardPage(site, "Agency Logo")
{
    // Button and picture share only the field name "logo": the one fills it, the other shows it.
    QPushButton* get = button("&Get Logo", "folder", [this] { choose_picture(prompts(), fields(), "logo"); });
    get->setToolTip("Get logo image");
    // Having no logo is stored as an empty byte array, which the button writes at once, without
    // asking.
    QPushButton* remove = button("&Delete Logo", "delete", [this] { fields().set("logo", QByteArray()); });
    remove->setToolTip("Delete existing image");
    body()->addWidget(group(
        "Agency Logo", column({paragraph("Choose an agency logo that will print on your inspection reports. The "
                                         "image can be in any major image format and will be automatically resized "
                                         "for printing."),
                               {picture_field(fields(), "logo"), 1},
                               row({get, remove, stretch})})));
}

SignaturePage::SignaturePage(Installation& site) : WizardPage(site, "User Signature")
{
    // The dialog gets the installation and not these fields, so they are reloaded once it closes
    // to show a new signature. This happens whichever way the dialog was left, since its result is
    // not looked at.
    QPushButton* sign = button("&Sign Screen Now", "pen", [this] {
        InspectorSign(this->site(), this, "inspector_sign_wiz").exec();
        fields().reload();
    });
    sign->setToolTip("Add or edit the inspector signature");
    // Off until the pen question is answered yes; an image file can be used either way.
    sign->setEnabled(false);
    QPushButton* use_file =
        button("&Use Image File", "folder", [this] { choose_picture(prompts(), fields(), "insp_sign"); });
    // Keeps the answer in the setup and ties the button to it, so changing yes to no turns signing
    // off again but leaves a signature already stored.
    const auto take_inking = [=, this](bool can_ink) {
        fields().set("can_ink", can_ink);
        sign->setEnabled(can_ink);
    };

    body()->addWidget(group(
        "User Signature",
        column({
            paragraph(
                "Korvane 2007 is capable of automatically printing your digital signature on your inspection "
                "reports. You can get a signature by either clicking the \"Sign Screen Now\" button or \"Use Image "
                "File\" buttons.",
                Role::muted),
            {picture_field(fields(), "insp_sign"), 1},
            question("can_ink", "STEP 1:  Is your computer a Tablet PC or capable of \"pen\" input (inking)?",
                     take_inking),
            paragraph("STEP 2 (optional):  Get your signature with the buttons below."),
            row({sign, label("...OR...", Role::muted), use_file, stretch}),
            switch_question("dosign", "STEP 3:  Do you want your signature to print on all inspection reports?"),
        })));
}

OptionsPage::OptionsPage(Installation& site) : WizardPage(site, "System Options")
{
    // Each option is a switch stored under the given field, and the field's name need not resemble
    // the question: the backup reminder is kept in "location". Go by the field, not the heading,
    // when tracing an option.
    const auto add = [this](const QString& heading, const QString& field, const QString& asked, const QString& text) {
        body()->addWidget(group(heading, column({switch_question(field, asked), paragraph(text, Role::muted)})));
    };
    add("Conference for Food Protection (CFP) Report", "fei_form",
        "Do you want to generate a CFP report for your Food and Beverage inspections?",
        "Korvane 2007 is capable of automatically generating a CFP report for your Food and Beverage inspections.  "
        "This option can be changed at any time during an inspection.");
    add("Database Backup Reminder", "location", "Do you want to be prompted to backup your database?",
        "Korvane 2007 is capable of automatically remind the user to backup the database when exiting the system.  You "
        "can also set the number of days between backup reminders.");
    add("Critical/Non-Critical Printing Option", "print_count",
        "Do you want the order totals printing on your Food and Beverage reports?",
        "This option allows you to turn off printing of the Critical/Non-Critical totals for your Food and Beverage "
        "reports.");
    body()->addStretch();
}

CountySelectionPage::CountySelectionPage(Installation& site) : WizardPage(site, "County Selection")
{
    body()->addWidget(group(" Instructions ",
                            column({paragraph("Some reporting features of Korvane 2007 require you to select counties. "
                                              "Please select your \"working area\" from the list below.")})));
    // The stretch of 1 gives the picker all the height left over, so this page needs no
    // addStretch() at its end.
    body()->addWidget(new CountyPicker(site, "Select All Counties"), 1);
}

// Only text, with nothing to store: the profile itself is defined later in the System Setup.
LastPage::LastPage(Installation& site) : WizardPage(site, "User Profile")
{
    body()->addWidget(
        group("User Profile", column({paragraph("Korvane 2007 allows you to specifically define a \"working\" area. A "
                                                "profile must be established for certain system functions."),
                                      paragraph("When you start Korvane, enter the System Setup and define your user "
                                                "profile.")})));
    body()->addStretch();
}

} // namespace korvane
