/*
 * Decides what leaving the program leads to and, once confirmed, rebuilds the indexes and packs
 * the database.
 */
#include "app_shell/core/shut_down.h"

namespace korvane {

WayOut way_out(const Setup& setup, QDate today)
{
    if (setup.is_state() && !setup.backedup)
        return WayOut::backup_demanded;

    // With num_crit 7 and today 15 March, a download on 8 March is still in time and one on 7
    // March is overdue. No valid date counts as overdue.
    const bool overdue = !setup.download_date.isValid() || setup.download_date < today.addDays(-setup.num_crit);
    const bool reminds = setup.location && (setup.is_state() || setup.is_local());
    return reminds && overdue ? WayOut::backup_reminder : WayOut::ordinary;
}

void cleanup(Installation& site)
{
    const Question question{.text = "Are you SURE you want to clean-up system tables?",
                            .title = "System Clean-Up",
                            .severity = Severity::warning,
                            .preset = Answer::no};
    if (!site.prompts().confirm(question))
        return;

    Database& db = site.db();
    db.exclusively([&] {
        db.execute("REINDEX");
        db.pack();
    });
    site.prompts().message("Tables successfully cleaned-up!!!", question.title);
}

} // namespace korvane
