/*
 * Brings the data of the previous generation of the program into the tables of this one. The run
 * ends with false before anything is copied if no older program is found, the offer is declined, a
 * folder is not chosen, the old build cannot be converted, or the target tables have had a
 * conversion already. Otherwise the copy runs inside db.exclusively(), where the list of
 * renumbered reports is also staged; the list is finished afterwards and the user is told.
 */
#include "companion_programs/conversion/core/conversion.h"

#include "companion_programs/conversion/core/old_database.h"
#include "platform/paths.h"
#include "records/text_lists.h"
#include "system_setup/exchange/committed_lists.h"

#include <QDir>
#include <QFileInfo>

namespace korvane {
namespace {

constexpr char title[] = "Data Conversion";

bool previous_generation_is_installed(const Settings& settings)
{
    const QFileInfo program(settings.previous_program);
    return is_reachable(settings.previous_program) && find_entry(program.path(), program.fileName());
}

// No value covers a declined offer, a cancelled folder prompt and an unsuitable build alike. The
// user has been told about the last one here, so the caller can simply stop.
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

QString separated_heading(QDate today)
{
    return QString("Reports of the previous generation that shared their number with another report of their kind, "
                   "as the conversion of %1 found them. Each has a number of its own now, and its orders, CFP form and "
                   "pool readings went with it.")
        .arg(today.toString("MM/dd/yyyy"));
}

/// `unwritten` is what kept the list from being written; `lists` says whether it took its name.
void tell_of_separated(Prompts& prompts, const SeparatedReports& separated, const QString& list,
                       const CommittedLists& lists, const std::optional<QString>& unwritten)
{
    if (separated.empty())
        return;
    // Three endings are told apart, in this order: the list could not be written, it is written
    // but still under its pending name, or it is in place. The first two put all the lines into
    // the message details, so the new numbers can be read even without the finished file.
    const QStringList lines = separated.lines();
    const QString shown = "Some reports of the previous generation shared their number with another report of their "
                          "kind. Each has a number of its own now, and its orders, CFP form and pool readings went "
                          "with it:\n\n" +
                          first_lines(lines) + "\n\n";
    if (unwritten) {
        return prompts.message_with_details(shown + "They could not be listed in a file: " + *unwritten +
                                                " All are named in the details of this message.",
                                            lines.join(u'\n'), title, Severity::warning);
    }
    if (const auto trouble = lists.trouble(list)) {
        return prompts.message_with_details(shown + *trouble + " All are listed in " +
                                                QDir::toNativeSeparators(lists.pending(list)) +
                                                ", which Korvane puts in its place at its next start, and in the "
                                                "details of this message.",
                                            lines.join(u'\n'), title, Severity::warning);
    }
    prompts.message(shown + QString("All are listed in %1.").arg(QDir::toNativeSeparators(list)), title,
                    Severity::warning);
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
    // Choosing the site's own tables folder reuses the database that the site already has. Another
    // folder gets one of its own, which `other` keeps alive until the function returns.
    Database& db = is_same_file(tables_folder, site.tables_folder()) ? site.db() : other.emplace(tables_folder);
    // This reads the setup of the chosen tables, not the site's, so the check applies to the
    // folder that would be written to.
    if (load_setup(db).converted) {
        site.prompts().message("You have performed a previous conversion. Repeated conversion are not allowed. Remove "
                               "and re-install the application.",
                               title);
        return false;
    }

    // The list of new numbers is written whole before the commit and takes its name after it.
    CommittedLists lists(site);
    const QString list = path_below(site.folder(), {renumbered_list});
    std::optional<QString> unwritten;
    SeparatedReports separated;
    db.exclusively([&] {
        separated = copy_old_database(
            db, *old_folder, site.settings(), site.today(), status, [&](const SeparatedReports& found) {
                // With nothing renumbered, no list is staged, and the user gets no message about
                // one either.
                if (found.empty())
                    return;
                // A list that cannot be written does not stop the conversion; the reason is kept
                // for the message at the end.
                unwritten =
                    lists.stage(list, list_file(separated_heading(site.today()), found.lines().join(u'\n') + u'\n'));
                lists.mark(db);
            });
    });
    // The order counts: the list is finished once the exclusive block is over, and only then can
    // the message say whether it took its name. told() follows when the user has seen that
    // message.
    lists.finish();
    tell_of_separated(site.prompts(), separated, list, lists, unwritten);
    lists.told(list);
    return true;
}

} // namespace korvane
