#include "companion_programs/conversion/core/conversion.h"

#include "companion_programs/conversion/core/old_database.h"
#include "platform/paths.h"

#include <QFileInfo>

namespace korvane {
namespace {

constexpr char title[] = "Data Conversion";

bool previous_generation_is_installed(const Settings& settings)
{
    const QFileInfo program(settings.previous_program);
    return is_reachable(settings.previous_program) && find_entry(program.path(), program.fileName());
}

std::optional<QString> ask_for_old_folder(Installation& site)
{
    Prompts& prompts = site.prompts();
    if (!prompts.confirm({"An older version of this software was found. Would you like to convert and import the data "
                          "into the new version?",
                          title}))
        return std::nullopt;
    prompts.message("Next, you will be asked for the location of Korvane 2004(build 3.0.3). The default folder will be "
                    "already chosen.",
                    "Data Conversion & Import");

    auto folder = prompts.folder("Data Conversion - Old Version Location", site.settings().previous_data);
    if (folder && !is_convertible_build(*folder)) {
        prompts.message("An out-of-date version of Korvane 2004 software was found. You must update Korvane 2004 to "
                        "version 3.0.3 before converting data.",
                        {}, Severity::none);
        return std::nullopt;
    }
    return folder;
}

} // namespace

bool convert_previous_generation(Installation& site, const StatusLine& status)
{
    if (!previous_generation_is_installed(site.settings()))
        return false;
    const auto old_folder = ask_for_old_folder(site);
    if (!old_folder)
        return false;
    const auto new_folder =
        site.prompts().folder("Data Conversion - New Version Location", path_below(site.folder(), {"data"}));
    if (!new_folder)
        return false;

    status("Working.");
    const QString tables_folder = path_below(*new_folder, {"tables"});
    std::optional<Database> other;
    Database& db = is_same_file(tables_folder, site.tables_folder()) ? site.db() : other.emplace(tables_folder);
    if (load_setup(db).converted) {
        site.prompts().message("You have performed a previous conversion. Repeated conversion are not allowed. Remove "
                               "and re-install the application.",
                               title);
        return false;
    }
    db.exclusively([&] { copy_old_database(db, *old_folder, site.settings(), site.today(), status); });
    return true;
}

} // namespace korvane
