/*
 * Binds switches, logos and the inspector's signature to named setup fields through one form. Each
 * helper builds a group of controls, and the constructor arranges the groups. Where one setting
 * governs another control, a function given to the form's `follow` takes the setup and adjusts
 * that control.
 */
#include "system_setup/setup/ui/system_options_page.h"

#include "records/signature_capture.h"
#include "system_setup/controls/ui/setup_fields.h"
#include "system_setup/controls/ui/setup_form.h"
#include "widgets/layouts.h"

namespace korvane {
namespace {

// The longest interval, in days, that can be entered between backup reminders.
constexpr int most_reminder_days = 120;

} // namespace

SystemOptionsPage::SystemOptionsPage(Installation& site) : Page(site), fields_(new SetupForm(site, this))
{
    setLayout(column({
        row({{inspection_options(), 1}, {system_options(), 1}}),
        {row({{logo_slot(prompts(), *fields_, "logo", "Primary Agency Logo"), 1},
              {logo_slot(prompts(), *fields_, "logo2", "Secondary Logo"), 1}}),
         1},
        {signature(), 1},
    }));
}

// Ties a check box to the setup field of that name. The caption and the tip say what the switch
// does, which the field name often does not: `showsplash` governs how bookmarks are displayed.
QCheckBox* SystemOptionsPage::option(const QString& field, const QString& caption, const QString& tip)
{
    QCheckBox* box = fields_->check(field, caption);
    box->setToolTip(tip);
    return box;
}

QWidget* SystemOptionsPage::inspection_options()
{
    return group(
        "Inspections",
        column({
            option("fei_form", "Enable CFP Form:", "Activates the Conference for Food Protection form"),
            option("print_count", "Print Order Count:",
                   "Prints out the critical/non-critical order counts at the end of the Food & Beverage Report"),
            option("up_case", "Upper Case:",
                   "Check this item to automatically convert your order comments to all upper case letters."),
            option("showsplash", "Bookmark Option 2:", "Display violation bookmarks without chapter descriptions"),
            option("option1", "Outlook Option Prompt",
                   "Enables the Outlook/Envelope printing option screen when saving reports."),
        }));
}

QWidget* SystemOptionsPage::system_options()
{
    QCheckBox* autoseq = option(
        "autoseq", "Auto Sequence:", "Click to enable/disable the auto sequencing of licensed establishment numbers.");
    QCheckBox* inking = option("can_ink", "Enable Inking:", "Check this item if your computer has Tablet PC functions");
    // The field `location` holds the switch for the backup reminder, not a place; it is read as a
    // boolean below.
    QCheckBox* reminder = option("location", "Backup Reminder:",
                                 "Prompts the user to backup the database if more than 14 days since the last backup.");
    // The field `num_crit` holds the days between reminders.
    QDoubleSpinBox* days = fields_->number("num_crit");
    // A QDoubleSpinBox stops at 99.99 by default, which would keep out intervals from 100 to 120.
    days->setMaximum(most_reminder_days);
    // A layout cannot be hidden. Wrapped in a widget, the caption and its number disappear
    // together.
    auto* interval = new QWidget;
    interval->setLayout(row({caption("Days Between Backup Reminder:", days), days, stretch}));

    QGroupBox* box = group("This Computer", column({autoseq, inking, reminder, interval, stretch}));
    // Captures the pointers by value, because the function outlives these local variables. A state
    // agency cannot change auto sequencing, and the interval shows only while the reminder is on.
    fields_->follow([=](const Setup& setup) {
        autoseq->setEnabled(!setup.is_state());
        interval->setVisible(setup.location);
    });
    return box;
}

QWidget* SystemOptionsPage::signature()
{
    const auto sign = [this] {
        // Without a captured picture nothing is set, so the stored signature stays.
        if (const auto picture = capture_signature(site()))
            fields_->set("insp_sign", *picture);
    };
    QPushButton* sign_now = button("Sign Screen &Now", "pen", sign);
    sign_now->setToolTip("Add or edit the inspector signature");
    // Signing on screen needs inking to be enabled. The image file button has no such condition,
    // so a signature can still be supplied on a computer without it.
    fields_->follow([sign_now](const Setup& setup) { sign_now->setEnabled(setup.can_ink); });
    QPushButton* use_file =
        button("Use Image Fi&le", "folder", [this] { choose_picture(prompts(), *fields_, "insp_sign"); });

    // The picture shown is the field that both buttons fill, whichever way the signature came.
    return group("Inspector Signature",
                 column({{picture_field(*fields_, "insp_sign"), 1},
                         row({sign_now, label("...OR...", Role::muted), use_file, stretch,
                              fields_->check("dosign", "Print signature on all inspection reports")})}));
}

} // namespace korvane
