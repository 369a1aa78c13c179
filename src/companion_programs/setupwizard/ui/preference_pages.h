/*
 * Declares six pages that consist of nothing but their constructors: each builds its controls
 * there and keeps no members of its own. They do not override go_on() or is_ready(), so the base
 * class decides both.
 */
#pragma once

#include "companion_programs/setupwizard/ui/wizard_page.h"

namespace korvane {

// The last six pages: folders, pictures, options and the working area.

class ParametersPage : public WizardPage {
public:
    explicit ParametersPage(Installation& site);
};

class LogoPage : public WizardPage {
public:
    explicit LogoPage(Installation& site);
};

class SignaturePage : public WizardPage {
public:
    explicit SignaturePage(Installation& site);
};

class OptionsPage : public WizardPage {
public:
    explicit OptionsPage(Installation& site);
};

class CountySelectionPage : public WizardPage {
public:
    explicit CountySelectionPage(Installation& site);
};

class LastPage : public WizardPage {
public:
    explicit LastPage(Installation& site);
};

} // namespace korvane
