#pragma once

#include "companion_programs/setupwizard/ui/wizard_page.h"

namespace korvane {

// The first four pages: where the data come from, and whose installation this is.

class StartPage : public WizardPage {
public:
    StartPage(Installation& site, const Action& open_conversion);

    bool is_ready() const override { return declined_ || fields().setup().converted; }

private:
    bool declined_ = false;
};

class UserInformationPage : public WizardPage {
public:
    explicit UserInformationPage(Installation& site);
};

class AgencyPage : public WizardPage {
public:
    explicit AgencyPage(Installation& site);

    void go_on() override;

private:
    QWidget* local_agency_number();
    QWidget* computer_number();
};

class ReportNumbersPage : public WizardPage {
public:
    explicit ReportNumbersPage(Installation& site);
};

/// The wizard's own view of the ten report numbers as they stand when it opens, in a window above `wizard` that brings
/// the wizard back when it closes. Nothing in the wizard offers it.
Screen& show_report_numbers(Installation& site, QWidget& wizard);

} // namespace korvane
