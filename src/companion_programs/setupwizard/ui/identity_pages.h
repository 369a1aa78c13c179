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

} // namespace korvane
