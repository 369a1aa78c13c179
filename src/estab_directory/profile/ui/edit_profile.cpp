#include "estab_directory/profile/ui/edit_profile.h"

#include "estab_directory/profile/ui/profile_tree.h"
#include "widgets/layouts.h"

namespace korvane {

EditProfile::EditProfile(Installation& site, QWidget* parent)
    : Dialog(site, parent, "edit_profile", "Edit Establishment Profile")
{
    body()->addWidget(label("Licensed Establishments", Role::heading));
    body()->addWidget(new ProfileTree(site), 1);
    body()->addWidget(group(
        "Instructions", row({paragraph("Edit your establishment profile using the check boxes in the list below.")})));
    body()->addLayout(row({stretch, close_button()}));
    resize(540, 600);
}

} // namespace korvane
