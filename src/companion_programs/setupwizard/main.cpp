/*
 * Asks whether the wizard is wanted before it opens the installation, then lets WizardFlow drive
 * the screens.
 */
#include "companion_programs/setupwizard/core/first_run.h"
#include "companion_programs/setupwizard/ui/wizard_flow.h"
#include "widgets/application.h"

#include <QDir>

int main(int argc, char** argv)
{
    using namespace korvane;
    Application application(argc, argv);
    return application.run([&] {
        if (!wizard_is_wanted(application.surroundings().prompts))
            return EXIT_SUCCESS;

        Installation site(QDir::currentPath(), application.surroundings());
        WizardFlow flow(site);
        // Queued, so the exit runs from the event loop and not inside the signal that reports the
        // end.
        QObject::connect(
            &flow, &WizardFlow::ended, &application, [] { Application::exit(); }, Qt::QueuedConnection);
        return Application::exec();
    });
}
