/*
 * Gathers labelled lines from the setup, the desktop and the database and writes them as one text
 * file, replacing its earlier content.
 */
#include "records/system_information.h"

#include "platform/failure.h"
#include "platform/paths.h"
#include "records/report_numbers.h"

namespace korvane {

void write_system_information(Installation& site, const QString& program_version, const Setup& setup)
{
    const QSize screen = site.desktop().screen_size();
    // The number held since opening is compared with the prefix for the ID in the `setup` passed
    // in, so an ID that gives another prefix shows as "No".
    const bool numbers_valid = site.report_number_at_opening().startsWith(report_number_prefix(setup.insp_id));
    // The lines appear in the file in this order. An invalid transfer date becomes an empty text,
    // which leaves only its label.
    const QStringList lines = {
        "Korvane Program Version: " + program_version,
        "Korvane Database Version: " + database_version(site.db()),
        QString("Screen Resolution: %1x%2").arg(screen.width()).arg(screen.height()),
        "Agency Type: " + setup.agcytype.trimmed(),
        "Inspector Name: " + setup.insp.trimmed(),
        "Last Transfer Date: " + setup.download_date.toString("MM/dd/yy"),
        "Inspector ID: " + setup.insp_id,
        QString("Report Numbers Valid?: ") + (numbers_valid ? "Yes" : "No"),
        "Computer Number: " + setup.swcopy.trimmed(),
        "Agency Number: " + setup.agency.trimmed(),
        QString("Inking Enabled: ") + (setup.can_ink ? "True" : "False"),
        "",
        "System Directories",
        "Install Directory: " + with_separator(setup.install),
        "Home Directory: " + setup.home_dir.trimmed(),
        "Backup Directory: " + setup.backup_dir.trimmed(),
        "Upload Directory: " + setup.upload.trimmed(),
        "Download Directory: " + setup.download.trimmed(),
        "Local PDF Directory: " + with_separator(setup.pdf_dir),
        "PDF Upload Directory: " + with_separator(setup.pdf_updir),
    };
    // Covers the writing alone. A Failure while the lines are being gathered, as from reading the
    // database version, goes on to the caller.
    try {
        write_file(site.disk(), path_below(site.tables_folder(), {"log.log"}), (lines.join(u'\n') + u'\n').toUtf8());
    } catch (const Failure& failure) {
        site.prompts().message(failure.text(), "Korvane", Severity::warning);
    }
}

} // namespace korvane
