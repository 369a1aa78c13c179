/*
 * Switches between the wizard and the conversion screen, holding the current one in screen_. When
 * a conversion finishes a fresh wizard opens; when the wizard finishes, the flow ends.
 */
#include "companion_programs/setupwizard/ui/wizard_flow.h"

#include "companion_programs/setupwizard/ui/wizard.h"
#include "widgets/application.h"

namespace korvane {

WizardFlow::WizardFlow(Installation& site) : site_(site)
{
    open_wizard();
}

WizardFlow::~WizardFlow()
{
    delete screen_;
}

void WizardFlow::open_wizard()
{
    replace_screen(new Wizard(site_));
    connect(screen_, &Screen::finished, this, &WizardFlow::ended);
    connect(screen_, &Screen::handed_over, this, &WizardFlow::open_conversion);
}

void WizardFlow::open_conversion(Screen* conversion)
{
    replace_screen(conversion);
    connect(screen_, &Screen::finished, this, &WizardFlow::open_wizard);
}

void WizardFlow::replace_screen(Screen* next)
{
    // The new screen appears before the old one goes, so a window is on screen throughout.
    show_centred(*next);
    if (Screen* previous = std::exchange(screen_, next)) {
        // Disconnected first, so that nothing the old screen still emits can start another switch.
        previous->disconnect(this);
        previous->hide();
        previous->deleteLater(); // this runs within one of its slots
    }
}

} // namespace korvane
