/*
 * Lets the user choose a folder and copies the database there on request. The location box starts
 * with the stored backup folder, and a backup reads the box, not the setup, so a typed folder
 * serves without being stored. A failure of back_up() leaves back_up_now() as an exception, before
 * the completion label and the new date are shown.
 */
#include "system_setup/backup/ui/backup_screen.h"

#include "platform/paths.h"
#include "records/text.h"
#include "system_setup/backup/core/backup.h"
#include "system_setup/controls/ui/setup_fields.h"
#include "widgets/layouts.h"
#include "widgets/xpprogressbar.h"

namespace korvane {

BackupScreen::BackupScreen(Installation& site)
    : Screen(site, "backup", "Database Backup", "save", Size::compact), lcbkupdir_(new QLineEdit),
      last_backup_(new QLineEdit), completed_(label("Backup Completed: 100%", Role::heading))
{
    QToolButton* browse = browse_button(
        "Locate a new backup directory. Directory (folder) names must be 8 characters or less in length.");
    on(browse, &QToolButton::clicked, [this] { choose_folder(); });
    QPushButton* start = primary_button("&Backup Now", "save", [this] { back_up_now(); });
    // The box is still empty here. Filling it below with a stored folder fires textChanged and
    // enables the button; with none stored, it stays disabled.
    start->setEnabled(false);
    connect(lcbkupdir_, &QLineEdit::textChanged, start,
            [start](const QString& text) { start->setEnabled(!text.trimmed().isEmpty()); });

    lcbkupdir_->setMinimumWidth(360);
    lcbkupdir_->setText(site.setup().backup_dir.trimmed());
    last_backup_->setReadOnly(true);
    last_backup_->setFixedWidth(110);
    show_last_backup();

    body()->addWidget(paragraph("This automated utility will automatically backup the entire database for Korvane. The "
                                "backup location can be defined in the system setup or with the \"Directory Button\" "
                                "below."));
    body()->addLayout(
        form({{"Backup &Location:", row({lcbkupdir_, browse})}, {"Last Backup Date:", row({last_backup_, stretch})}}));
    body()->addLayout(row({start, completed_, stretch, close_button()}));
    completed_->hide();
}

void BackupScreen::choose_folder()
{
    const auto folder = prompts().folder("Select Direcory - Select the backup destination folder.", lcbkupdir_->text());
    if (!folder)
        return;
    // Stored before it is shown, so a failed write leaves the box as it was.
    update_setup(db(), {{"backup_dir", with_separator(*folder)}});
    lcbkupdir_->setText(with_separator(*folder));
}

void BackupScreen::back_up_now()
{
    // The label of an earlier run must not stand beside a refused or failed one.
    completed_->hide();
    const QString folder = lcbkupdir_->text().trimmed();
    if (const auto refusal = backup_refusal(site(), folder))
        return prompts().message(*refusal, "System Backup", Severity::none);

    // The temporary progress window lives until this whole statement ends, so also while back_up()
    // runs.
    back_up(site(), folder, ProgressWindow().progress());
    completed_->show();
    // Read again from the setup: if recording the date failed, back_up() has only warned, and the
    // old date stays.
    show_last_backup();
}

void BackupScreen::show_last_backup()
{
    last_backup_->setText(date_text(site().setup().download_date));
}

} // namespace korvane
