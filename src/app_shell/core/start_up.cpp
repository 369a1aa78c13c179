/*
 * Brings an installation into order before its main screen opens. The steps run one after another
 * on the same Installation, and several look first and write only if something differs, so an
 * ordinary start changes little. The check for the archive viewer stands apart and needs only the
 * surroundings, so it can run before an Installation exists.
 */
#include "app_shell/core/start_up.h"

#include "formats/dbf_reader.h"
#include "platform/failure.h"
#include "platform/paths.h"
#include "records/outdated_copies.h"
#include "records/report_numbers.h"
#include "records/system_information.h"
#include "report_programs/inspection_report/core/unsaved_pdf.h"
#include "system_setup/backup/core/cut_copies.h"
#include "system_setup/exchange/cut_exchanges.h"

#include <QDir>

namespace korvane {
namespace {

void record_install_folder(Installation& site)
{
    const QString install = with_separator(QDir::toNativeSeparators(site.folder()));
    // The folder is compared in the form in which it is stored, with native separators and a
    // closing one; otherwise every start would write it again.
    if (site.setup().install != install)
        update_setup(site.db(), {{"install", install}});
}

/// The database version of the current release; nothing if the central office's table is out of reach or unreadable.
std::optional<QString> released_version(const QString& version_table)
{
    if (!is_reachable(version_table))
        return {};
    try {
        DbfReader version_check(version_table);
        // Only the first record counts. An empty table, like a failure while reading, ends in no
        // version, and the caller then gives no warning.
        if (version_check.next())
            return version_check.value(version_check.field("currentver")).toString().trimmed();
    } catch (const Failure&) {
    }
    return {};
}

void check_version(Installation& site)
{
    const auto currentver = released_version(site.settings().version_table);
    // The database version need only begin the released one: "2.7" agrees with a released "2.7.1",
    // while a released "2.8" brings the message.
    if (currentver && !currentver->startsWith(database_version(site.db()))) {
        site.prompts().message(
            "A new version of Korvane is available. Please contact technical support to upgrade your system.",
            "System Update", Severity::warning);
    }
}

void add_out_of_state_city(Database& db)
{
    // Any city that begins with these words will do, so a longer entry keeps a second one from
    // being added.
    if (!db.exists("SELECT 1 FROM city WHERE city GLOB 'Out of State*'"))
        db.insert("city", {{"city", "Out of State"}});
}

void check_screen_width(Installation& site)
{
    if (site.desktop().screen_size().width() < 1024) {
        site.prompts().message("You are currently running your PC at a low resolution. Increase your screen resolution "
                               "to at least 1024 X 768 for maximum screen display in Korvane.",
                               "Screen Resolution");
    }
}

void reset_numbers_in_new_year(Installation& site)
{
    if (!report_numbers_are_of_another_year(site.db(), site.today()))
        return;
    reset_report_numbers(site.db(), site.setup().insp_id, site.today());
    site.prompts().notice("Report numbers reset for New Year");
}

} // namespace

bool refuse_beside_viewer(const Surroundings& surroundings)
{
    if (!surroundings.desktop.is_running(archive_viewer_process))
        return false;
    surroundings.prompts.message("Database Locked. You must close the PDF Docstow before opening Korvane.",
                                 "Korvane Access");
    return true;
}

void start_up(Installation& site)
{
    record_install_folder(site);
    write_system_information(site, "11.0.0", site.setup());
    check_version(site);
    add_out_of_state_city(site.db());
    check_screen_width(site);
    reset_numbers_in_new_year(site);
    recover_unsaved_pdf(site);
    remove_waiting_copies(site);
    finish_cut_copies(site); // first, so that a data set whose list the next step tells of can be imported by then
    finish_cut_exchanges(site);
}

} // namespace korvane
