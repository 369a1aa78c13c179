/*
 * Holds the wizard's opening question, its first write to the setup and the small lookups its
 * pages need; nothing here keeps state.
 */
#include "companion_programs/setupwizard/core/first_run.h"

#include "platform/paths.h"

#include <QDir>

namespace korvane {

bool wizard_is_wanted(Prompts& prompts)
{
    return prompts.confirm({"Korvane 2007 includes a Setup Wizard to assist you in configuring the software. Would you "
                            "like to run the Setup Wizard now??",
                            "Setup Wizard Option"});
}

void fill_in_install_folder(Installation& site)
{
    // A folder stored earlier is kept, even if it differs from the present one.
    if (site.setup().install.isEmpty())
        update_setup(site.db(), {{"install", with_separator(QDir::toNativeSeparators(site.folder()))}});
}

std::vector<LocalAgency> local_agencies(Database& db)
{
    return db.all<LocalAgency>("SELECT agency, agency_num FROM agency ORDER BY agency");
}

QStringList computer_numbers(Database& db)
{
    return db.texts("SELECT swcopy FROM computer_num ORDER BY swcopy");
}

QString local_inspector_id(const Setup& setup)
{
    // Both parts are trimmed, since padding would end up inside the ID: "07 " and " 12" give
    // "0712".
    return setup.agency.trimmed() + setup.swcopy.trimmed();
}

} // namespace korvane
