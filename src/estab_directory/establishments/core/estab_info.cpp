/*
 * Gives an establishment one row in `estab_info`, tied to it by number, and removes it again, with
 * the user's consent for both.
 */
#include "estab_directory/establishments/core/estab_info.h"

#include "estab_directory/establishments/core/child_rows.h"

namespace korvane {
namespace {

constexpr char title[] = "Establishment Info";

} // namespace

bool has_estab_info(Database& db, const QString& estab)
{
    // The test for an empty number spares the query and keeps rows with an empty number from
    // counting.
    return !estab.isEmpty() && db.exists("SELECT 1 FROM estab_info WHERE estab = ?", {estab});
}

void add_estab_info(Installation& site, const InfoSubject& subject)
{
    Prompts& user = site.prompts();
    if (has_estab_info(site.db(), subject.estab))
        return user.message("You already have an establishment info record.", "Add Info");
    // The question comes before the check, so a user who says No sees no complaint about a missing
    // number or county. The two fields passed on are the ones that the check reads.
    if (user.confirm({"Do you want to link additional information to this establishment?", title}) &&
        may_have_child_rows(user, {.estab = subject.estab, .cnty_code = subject.cnty_code}, "adding establishment info",
                            title))
        site.db().insert("estab_info", {{"estab", subject.estab}, {"cnty_code", subject.cnty_code}});
}

void delete_estab_info(Installation& site, const QString& estab)
{
    if (site.prompts().confirm({"Do you want to delete the additional information for this establishment?", title}))
        site.db().execute("DELETE FROM estab_info WHERE estab = ?", {estab});
}

} // namespace korvane
