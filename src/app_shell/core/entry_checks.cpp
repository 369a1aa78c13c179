/*
 * Lets a State installation go on to file transfer and tells any other why it cannot.
 */
#include "app_shell/core/entry_checks.h"

namespace korvane {

bool may_transfer_files(Installation& site)
{
    if (site.setup().is_state())
        return true;
    site.prompts().message("This option is only available in the State version of the software.", "File Transfer");
    return false;
}

} // namespace korvane
