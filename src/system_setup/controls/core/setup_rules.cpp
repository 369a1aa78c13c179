/*
 * Stores setup fields with their dependent values, and lets report numbers start again only after
 * an ID check and a confirmation.
 */
#include "system_setup/controls/core/setup_rules.h"

#include "records/report_numbers.h"

namespace korvane {

void store_setup_field(Database& db, const QString& field, const QVariant& value)
{
    Values values{{field, value}};
    // Both values go into one update. Changing to another agency type later leaves "autoseq"
    // false.
    if (field == u"agcytype" && value.toString() == u"State")
        values.emplace_back("autoseq", false);
    update_setup(db, values);
}

bool confirm_and_reset_report_numbers(Installation& site, const QString& question)
{
    const QString title = "Reset Report Numbers";
    const QString insp_id = site.setup().insp_id;
    // Only the check trims; the reset gets the ID as it is stored.
    if (insp_id.trimmed().isEmpty()) {
        site.prompts().message("Report numbers begin with the inspector ID. Enter your inspector ID first.", title,
                               Severity::warning);
        return false;
    }
    if (!site.prompts().confirm({question, title, Buttons::ok_cancel, Severity::question, Answer::cancel}))
        return false;

    reset_report_numbers(site.db(), insp_id, site.today());
    return true;
}

} // namespace korvane
