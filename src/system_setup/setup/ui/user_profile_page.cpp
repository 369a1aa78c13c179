/*
 * Puts the profile tree beside a column of agency and inspector boxes, both of which are built on
 * the same SetupForm.
 */
#include "system_setup/setup/ui/user_profile_page.h"

#include "estab_directory/profile/ui/profile_tree.h"
#include "system_setup/controls/ui/setup_fields.h"
#include "system_setup/controls/ui/setup_form.h"
#include "widgets/layouts.h"

namespace korvane {

UserProfilePage::UserProfilePage(Installation& site) : Page(site)
{
    auto* fields = new SetupForm(site, this);
    setLayout(
        row({{new ProfileTree(site), 1}, {column({agency_info(*fields), inspector_info(*fields, true), stretch}), 1}}));
}

} // namespace korvane
