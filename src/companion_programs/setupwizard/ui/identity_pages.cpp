/*
 * Builds the wizard's first four pages, which settle whether old data is imported, who the user is
 * and how reports are numbered. The controls work on the setup through fields(), and follow() fits
 * a page to the setup's values. StartPage holds back "Next>>" until its question is answered with
 * no or the data is converted. AgencyPage collects the agency and computer numbers, and its
 * go_on() joins them into the inspector ID that ReportNumbersPage shows.
 */
#include "companion_programs/setupwizard/ui/identity_pages.h"

#include "companion_programs/setupwizard/core/first_run.h"
#include "system_setup/controls/core/setup_rules.h"
#include "system_setup/controls/ui/setup_fields.h"
#include "system_setup/setup/ui/cur_rpt_num.h"
#include "widgets/application.h"
#include "widgets/layouts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

namespace korvane {

// Yes enables "Get Data Now" and clears declined_, so is_ready() stays false until the setup says
// converted; no sets declined_ and lets the user go on without an import. Changing no to yes holds
// the user back again.
StartPage::StartPage(Installation& site, const Action& open_conversion) : WizardPage(site, "Start")
{
    QPushButton* get_data = button("&Get Data Now", "transfer", [=, this] {
        if (this->site().setup().converted)
            return prompts().message("You have already converted your data.", "Data Conversion");
        open_conversion();
    });
    get_data->setEnabled(false);
    QWidget* has_data =
        question("convert", "Do you have existing data from Korvane 2004 that you want to import into Korvane 2007?",
                 [=, this](bool yes) {
                     declined_ = !yes;
                     get_data->setEnabled(yes);
                 });
    QLabel* status = label({}, Role::muted);

    body()->addWidget(label("Welcome to Korvane 2007", Role::title));
    body()->addWidget(
        paragraph("Before you can use Korvane 2007, you must configure the software or convert and import "
                  "data from Korvane 2004. Please use this wizard as a guide to complete the "
                  "configuration."));
    body()->addWidget(group("Data Conversion and Import", column({has_data, row({get_data, status, stretch})})));
    body()->addStretch();
    body()->addWidget(paragraph("All the settings in this wizard are available for quick editing in the \"System "
                                "Setup\" screen in Korvane 2007.",
                                Role::muted));
    fields().follow([=](const Setup& setup) {
        has_data->setVisible(!setup.converted);
        status->setText(setup.converted ? "Data Converted Successfully!!" : "Data Not Converted");
    });
}

// The boxes start locked: yes passes true and keeps them read-only, while no passes false and
// opens them for correction.
UserInformationPage::UserInformationPage(Installation& site) : WizardPage(site, "User Information")
{
    const auto lock = [this](bool correct) {
        for (QLineEdit* box : findChildren<QLineEdit*>())
            box->setReadOnly(correct);
    };
    body()->addLayout(row({{agency_info(fields()), 1}, {inspector_info(fields(), false), 1}}));
    body()->addWidget(
        group("QUESTION??", column({question("correct", "Does your information appear correct?", lock)})));
    body()->addStretch();
    // Must come after both panels have been added to the page, or findChildren() would find no
    // boxes to lock.
    lock(true);
}

AgencyPage::AgencyPage(Installation& site) : WizardPage(site, "Agency Identification")
{
    QWidget* number = local_agency_number();
    number->setEnabled(false);
    // State disables the agency number, which go_on() then leaves out of account; Local enables
    // it. Until the question is answered it stays disabled.
    const auto take_type = [=, this](bool state) {
        fields().set("agcytype", state ? "State" : "Local");
        number->setEnabled(!state);
    };

    body()->addWidget(label("System Profile", Role::heading));
    body()->addWidget(
        group("Agency Type", column({question("agcytype", "Your Agency Type:", take_type, {"State", "Local"}),
                                     paragraph("Set the agency type to the appropriate option. This this option will "
                                               "change the way Korvane interacts with your data.",
                                               Role::muted)})));
    body()->addWidget(number);
    body()->addWidget(computer_number());
    body()->addStretch();
}

// Wizard::go_on() calls this before it turns the page, so the next page finds the ID ready. A
// Local agency's ID is rebuilt each time, replacing any earlier one: agency 07 and computer 12
// give 0712. A State agency's ID is left as it is.
void AgencyPage::go_on()
{
    if (fields().setup().is_local())
        fields().set("insp_id", local_inspector_id(fields().setup()));
}

// The list pairs each agency's name with its number and shares the setup field "agency" with the
// box beside it, so the box shows what the choice has stored. With no rows in the agency table
// there is nothing to choose.
QWidget* AgencyPage::local_agency_number()
{
    std::vector<Choice> agencies;
    for (const LocalAgency& each : local_agencies(db()))
        agencies.push_back({each.agency, each.agency_num});
    QComboBox* list = fields().choice("agency", agencies);
    QLineEdit* number = fields().display("agency");
    number->setToolTip("Refer to your user manual for the specific 2-digit agency number.");
    number->setAccessibleName("Agency number");
    number->setFixedWidth(56);
    return group("Local Agency Number",
                 column({form({{"Your Agency Name:", row({{list, 1}, number})}}),
                         paragraph("The Agency Number is the first part of the value that establishes unique report "
                                   "numbers in Korvane 2007. Choose the appropriate agency from the list.",
                                   Role::muted)}));
}

// Asked of both agency types, though go_on() builds the ID from it only for a Local one.
QWidget* AgencyPage::computer_number()
{
    QComboBox* number = fields().suggest("swcopy", computer_numbers(db()));
    number->setMinimumWidth(90);
    return group(
        "Computer Number",
        column({form({{"Your Computer Number:", row({number, stretch})}}),
                paragraph("The computer number is the second part of the value that establishes unique report "
                          "numbers in Korvane 2007.  This value MUST be unique to each installation of Korvane "
                          "in your agency.",
                          Role::muted)}));
}

ReportNumbersPage::ReportNumbersPage(Installation& site) : WizardPage(site, "Set User ID and Report Numbers")
{
    QLineEdit* insp_id = fields().line("insp_id");
    QLabel* local_note =
        label("This value is automatically generated if the system is set for a \"Local\" Agency.", Role::muted);
    QLabel* status = label({}, Role::heading);
    // this->site() is spelled out because plain site is the constructor's parameter here, which
    // [=] would capture as a copy of the installation. The status text appears only if the reset
    // function returns true.
    QPushButton* create = button("Create New &Report Numbers", [=, this] {
        if (confirm_and_reset_report_numbers(this->site(), "Are you SURE you want to reset ALL report numbers??"))
            status->setText("New Numbers Established...");
    });
    create->setToolTip("Click to reset system report numbers");

    body()->addWidget(group("Inspector ID Number",
                            column({paragraph("Korvane uses an inspector ID to establish unique report number values."),
                                    form({{"Your Inspector ID:", row({insp_id, local_note, stretch})}})})));
    body()->addWidget(
        group("Create New Report Numbers",
              column({paragraph("If you are a new user to Korvane, you must establish the starting number sequence for "
                                "each report you generate.  Click on the button below to reset the starting report "
                                "number sequences."),
                      row({create, status, stretch}),
                      label("This feature is disbled if you performed a data conversion.", Role::muted)})));
    body()->addStretch();
    // A Local agency's ID is read-only, because AgencyPage::go_on() would overwrite whatever was
    // typed here the next time the user came through.
    fields().follow([=](const Setup& setup) {
        insp_id->setReadOnly(setup.is_local());
        local_note->setVisible(setup.is_local());
        create->setEnabled(!setup.converted);
    });
}

// The view is a child of the wizard and is destroyed with it at the latest, so the returned
// reference is good only until then or until the view has finished.
Screen& show_report_numbers(Installation& site, QWidget& wizard)
{
    // A window of its own above the wizard, which stays usable beside it.
    auto* view = new CurRptNum(site, "cur_rpt_num_wiz");
    // setParent() hides the widget and replaces its window flags, so Qt::Window has to be among
    // them and the showing comes last.
    view->setParent(&wizard, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::WindowCloseButtonHint);
    // deleteLater() and not delete, because this runs inside the view's own signal.
    QObject::connect(view, &Screen::finished, view, [&wizard, view] {
        view->deleteLater();
        wizard.raise();
        wizard.activateWindow();
    });
    show_centred(*view);
    return *view;
}

} // namespace korvane
