/*
 * Packs the database and turns a Failure into a warning and a false result, so the caller can
 * carry on leaving.
 */
#include "records/clean_up.h"

#include "platform/failure.h"

namespace korvane {

bool clean_up(Installation& site)
{
    try {
        site.db().pack();
        return true;
    } catch (const Failure& failure) {
        site.prompts().message("The tables could not be packed. No data was lost.\n\n" + failure.text(), "Korvane",
                               Severity::warning);
        return false;
    }
}

} // namespace korvane
