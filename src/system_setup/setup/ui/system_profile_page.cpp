/*
 * Edits the agency's identity, folders and printing through one setup form, and guards the reset
 * of report numbers with a password. Each helper builds one group, which the constructor stacks in
 * order. The reset button starts disabled, a matching password enables it, and pressing it
 * disables it again before the user is asked to confirm.
 */
#include "system_setup/setup/ui/system_profile_page.h"

#include "records/password.h"
#include "system_setup/controls/core/setup_rules.h"
#include "system_setup/controls/ui/setup_fields.h"
#include "system_setup/controls/ui/setup_form.h"
#include "widgets/layouts.h"

#include <QPrinter>

namespace korvane {

SystemProfilePage::SystemProfilePage(Installation& site)
    : Page(site), fields_(new SetupForm(site, this)), password_(new QLineEdit),
      reset_(button("R&eset Report Numbers", [this] { reset_numbers(); }))
{
    setLayout(column({identity(), directories(), output(), report_numbers(), stretch}));
}

QWidget* SystemProfilePage::identity()
{
    QComboBox* type = fields_->choice("agcytype", {{"State", "State"}, {"Local", "Local"}});
    type->setToolTip("Select the appropriate agency type. This setting will alter several system functions.");
    type->setMinimumWidth(110);
    QLineEdit* agency = fields_->line("agency");
    agency->setToolTip("Refer to your user manual for the specific 2-digit agency number.");
    QLabel* agency_caption = caption("Agency Number:", agency);
    QLineEdit* computer = fields_->line("swcopy");
    // The agency number can be edited only for a local agency. The caption follows its field, so
    // the two look alike; the pointers are captured by value because the function outlives this
    // method.
    fields_->follow([=](const Setup& setup) {
        agency->setEnabled(!setup.is_state());
        agency_caption->setEnabled(!setup.is_state());
    });
    return group("Agency", row({caption("Agency Type:", type), type, stretch, agency_caption, agency, stretch,
                                caption("Computer Number:", computer), computer, stretch}));
}

QWidget* SystemProfilePage::directories()
{
    // The install directory below is a plain line, while the other six directories get a folder
    // field, which is handed the prompts as well.
    const auto folder = [this](const char* field) { return folder_field(prompts(), *fields_, field); };
    return group("Directories", form({{"Install Directory:", fields_->line("install")},
                                      {"Home Directory:", folder("home_dir")},
                                      {"Upload Directory:", folder("upload")},
                                      {"Download Directory:", folder("download")},
                                      {"Backup Directory:", folder("backup_dir")},
                                      {"PDF Storage Directory:", folder("pdf_dir")},
                                      {"PDF Upload Directory:", folder("pdf_updir")}}));
}

QWidget* SystemProfilePage::output()
{
    QCheckBox* do_pdf = fields_->check("do_pdf", "Generate PDF");
    do_pdf->setToolTip("Check this item to have your inspection reports automatically converted to PDF format");
    QLineEdit* printer = fields_->line("printer_letter");
    QToolButton* browse = browse_button();
    browse->setObjectName("find_printer_letter");
    browse->setAccessibleName("Choose Printer");
    // The printer's name can also be typed into the line; this button fills the same setup field
    // from a dialog.
    on(browse, &QToolButton::clicked, [this] { choose_printer(); });
    return group("Printing", row({caption("Letter/Envelope Printer:", printer), {printer, 1}, browse, do_pdf}));
}

QWidget* SystemProfilePage::report_numbers()
{
    password_->setEchoMode(QLineEdit::Password);
    password_->setToolTip("Refer to the manual for the password.");
    // Return in the password box and the button beside it run the same test.
    on(password_, &QLineEdit::returnPressed, [this] { test_password(); });
    QPushButton* test = button("Pass&word", "lock", [this] { test_password(); });
    test->setToolTip("Click after entering password to enable the button below.");
    reset_->setToolTip("Click to reset system report numbers");
    // Only `test_password` enables this button.
    reset_->setEnabled(false);
    return group("Report Numbers",
                 form({{"Enter Password:", row({password_, test, stretch})}, {{}, row({reset_, stretch})}}));
}

void SystemProfilePage::choose_printer()
{
    // Serves the dialog only; just the name of the chosen printer outlasts this method.
    QPrinter printer;
    // Cancelling gives an empty name, which is stored like any other and so replaces the printer
    // set before. The notice then says that none was chosen.
    const QString name = prompts().choose_printer(printer) ? printer.printerName() : QString();
    fields_->set("printer_letter", name);
    prompts().notice(name.isEmpty() ? "No printer chosen" : "Letter/Envelope Printer Selected: " + name);
}

void SystemProfilePage::test_password()
{
    // Sets the button both ways: a wrong entry after a right one disables it again. The password
    // is compared with the setup as it stands at that moment.
    reset_->setEnabled(password_matches(password_->text(), fields_->setup().pass));
    if (!reset_->isEnabled())
        prompts().message("Incorrect password", "Password", Severity::warning);
}

void SystemProfilePage::reset_numbers()
{
    // Comes before the question, so one accepted password is good for one press. A user who
    // declines the reset has to pass the test again.
    reset_->setEnabled(false);
    // The success message depends on a true result; otherwise this method says nothing.
    if (confirm_and_reset_report_numbers(site(),
                                         "Are you SURE you want to reset ALL report numbers??  This action my have "
                                         "undesirable effects on system function.  Seek a higher power if in doubt."))
        prompts().message(
            "Reset Successful...  You can check your number sequences in the Main screen under Utilities.",
            "Report Numbers Reset");
}

} // namespace korvane
