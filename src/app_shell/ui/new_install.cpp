/*
 * Shows a notice that can be closed or left for the profile set-up, and notes in the setup data
 * when it has been dismissed for good.
 */
#include "app_shell/ui/new_install.h"

#include "app_shell/ui/main_window.h"
#include "widgets/layouts.h"

#include <QCheckBox>

namespace korvane {

NewInstall::NewInstall(MainWindow& window)
    : Screen(window.site(), "new_install", "New User Configuration", "person", Size::compact)
{
    auto* never_again = new QCheckBox("Do not show this message again.");
    const auto dismiss = [this](bool for_good) {
        if (for_good)
            update_setup(db(), {{"new_install", false}});
        finish();
    };
    // Counts as a dismissal for good, whatever the box says. The notice must finish first:
    // MainWindow::go(), which leave_through() calls, goes nowhere while a screen stays open. The
    // last words capture only the window, as this screen may be gone when they run.
    const auto run_setup = [dismiss, &window] {
        dismiss(true);
        window.prompts().notice("Analyzing...");
        window.leave_through(Place::setup, [&window] {
            window.prompts().message(
                "Korvane 2007 will now close to save your initial profile. Please restart Korvane 2007.",
                "Restart Korvane...");
        });
    };

    body()->addWidget(label("Attention...", Role::heading));
    body()->addWidget(paragraph("Korvane 2019 has detected that this is a new installation of the software.  You MUST "
                                "establish a User Profile before doing inspection reports."));
    body()->addWidget(never_again);
    body()->addLayout(row({stretch, primary_button("&Run Profile Manager Now", run_setup),
                           button("&Close", [=] { dismiss(never_again->isChecked()); })}));
}

} // namespace korvane
