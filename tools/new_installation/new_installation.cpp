/*
 * Creates the installation's folders, database and settings, and copies the programs into it. The
 * database is filled inside the callback of Database::create, in steps that build on each other:
 * delivered data, settings, then the optional sample.
 */
#include "new_installation/new_installation.h"

#include "new_installation/reference_data.h"
#include "new_installation/sample.h"
#include "platform/paths.h"
#include "records/installation.h"
#include "records/password.h"

#include <QDir>

namespace korvane {
namespace {

/// A korvane.ini that was put there beforehand holds; otherwise one is written.
Settings site_settings(const QString& folder)
{
    // The existing file is loaded as it stands, so its password is used and no random one is made.
    if (find_entry(folder, Settings::file_name))
        return Settings::load(folder);

    Settings settings;
    settings.initial_password = random_password();
    // Windows reports the kernel type winnt; elsewhere the calendar process is left empty.
    if (QSysInfo::kernelType() != "winnt")
        settings.calendar_process.clear();
    Disk disk;
    write_file(disk, path_below(folder, {Settings::file_name}), settings.to_ini());
    return settings;
}

} // namespace

void create_installation(const InstallationPlan& plan)
{
    // Made absolute because the path is stored in the setup table, where a relative one would
    // depend on the working directory.
    const QString folder = QDir(plan.folder).absolutePath();
    const QString tables_folder = Installation::tables_folder_of(folder);
    make_folder(tables_folder);

    Database::create(tables_folder, [&](Database& db) {
        // Comes first because it inserts the setup row that the later steps update.
        fill_delivered_data(db, plan.reference_folder);
        const QString password = site_settings(folder).initial_password;
        update_setup(db, {{"install", with_separator(folder)},
                          {"pass", password.isEmpty() ? QString() : password_digest(password)}});
        if (plan.sample_size > 0) {
            // The order counts: the history reads the inspector and download date set here, and
            // the office files read the upload folder and the licences.
            set_up_sample_agency(db, folder, plan.today);
            add_sample_records(db, plan.sample_size, plan.today);
            write_central_office_files(db, plan.today);
        }
    });
}

void install_programs(const QString& from, const QString& folder)
{
    Disk disk;
    for (const char* name : {"KV", "setupwizard", "dataconvert", "docstow", "reindexer", "dupcheck", "penmark.exe"}) {
        // A program that is not in the source folder is passed over without a failure.
        if (const auto program = find_entry(from, name))
            copy_file(disk, *program, path_below(folder, {name}));
    }
}

} // namespace korvane
