/*
 * Leads the user through the exports and imports of data sets. An export asks, writes the set with
 * SetWriting, puts its files in place, tells of texts that lost characters, and only then makes
 * the set importable. An import asks, checks the files and the marker's type, then merges in one
 * transaction. Both take a list of affected texts through CommittedLists in the same order: stage,
 * mark within a transaction, finish after the commit, and told once the user has seen the message.
 * That order lets the next start finish what a cut left undone.
 */
#include "system_setup/exchange/data_sets/core/import_export.h"

#include "formats/dbf_reader.h"
#include "platform/paths.h"
#include "records/text_lists.h"
#include "system_setup/exchange/committed_lists.h"
#include "system_setup/exchange/data_sets/core/set_writer.h"
#include "system_setup/exchange/wait_notice.h"

#include <QDir>

namespace korvane {
namespace {

// Stops at the first kind whose header table has a row with `trans` 0. A null `trans` does not
// count, since NOT of null is not true in SQL.
bool has_unsent_reports(Database& db)
{
    return std::ranges::any_of(kinds(), [&](const Kind& kind) {
        return db.exists("SELECT 1 FROM " + kind.header_table + " WHERE NOT trans");
    });
}

QString exported_heading(QDate today)
{
    return QString("Texts of your records that the data set exported on %1 holds with \"?\" for each character that "
                   "code page 1252 lacks. Your records keep them whole.")
        .arg(today.toString("MM/dd/yyyy"));
}

/// Where the texts of `list` are, if it is not in its place: the sentence that says so, after `trouble`.
QString where_unlisted(const CommittedLists& lists, const QString& list, const QString& trouble,
                       const QString& otherwise)
{
    // Two cases: the list was written whole but is not under its name yet, so the user is sent to
    // the pending file; or it was not written whole, and `otherwise` says where the texts can
    // still be found.
    QString where = lists.trouble(list)
                        ? QString("%1 All are listed in %2, which Korvane puts in its place at its next start.")
                              .arg(trouble, QDir::toNativeSeparators(lists.pending(list)))
                        : QString("They could not be listed in full: %1 %2").arg(trouble, otherwise);
    // An older file under the same name would be taken for the list of this run, so the message
    // names it as earlier.
    if (lists.earlier_stays(list))
        where += QString(" The file %1 still holds an earlier list.").arg(QDir::toNativeSeparators(list));
    return where;
}

/// Before the set can be imported. The list is written whole and committed with the promise of the marker, so that a
/// cut from then on leaves both to the next start, which tells of the list (finish_cut_exchanges()). The database
/// keeps the texts whole, so that a later export names them again if the list cannot be written.
void tell_of_exported_texts(Installation& site, const SetWriting& set)
{
    const std::vector<AlteredText>& texts = set.altered();
    const QString list = path_below(site.folder(), {exported_list});
    CommittedLists lists(site);
    // Empty if the list was written; otherwise the trouble, which ends up in the message below.
    auto unwritten = lists.stage(list, text_list(exported_heading(site.today()), texts));
    if (!unwritten) {
        // A failed commit does not stop the export: its text goes into the message, and
        // ask_and_export() still goes on to make_importable().
        try {
            // The mark of the list and the promise of the marker share one transaction, so that
            // neither can be committed without the other.
            site.db().transaction([&] {
                lists.mark(site.db());
                set.promise_marker(site.db());
            });
            // Only after the commit, since a list under its final name would otherwise speak for
            // an export that was never recorded.
            unwritten = lists.finish();
        } catch (const Failure& failure) {
            unwritten = failure.text(); // and the user is told now, before the set can be imported
        }
    } else {
        lists.finish(); // which takes the earlier list away, lest it pass for this one
    }
    const QString where = unwritten ? where_unlisted(lists, list, *unwritten,
                                                     "Your records hold them, and the next export names them again.")
                                    : QString("All are listed in %1.").arg(QDir::toNativeSeparators(list));
    site.prompts().message("Some texts of your records hold characters that data sets cannot carry. Each such "
                           "character was exported as \"?\"; your records keep them whole.\n\n" +
                               text_lines(texts) + "\n\n" + where,
                           "Export Files", Severity::warning);
    // Last, after the message has been shown: a cut while the box is still open leaves the list
    // untold, and the next start tells of it.
    lists.told(list);
}

// Returns nothing, so the callers cannot tell a finished export from one that was declined,
// canceled, refused or broken.
void ask_and_export(Installation& site, SetType type, const QString& question, const QString& wait_text)
{
    Prompts& user = site.prompts();
    if (!user.confirm({question, "Export Files"}))
        return;
    const auto folder = user.folder("Destination Folder", site.folder());
    if (!folder)
        return user.notice("Action Canceled...");

    try {
        // Optional, so that the notice can be taken down before a message box opens. Each way out
        // of the writing that shows a box or the final notice resets it first.
        std::optional<WaitNotice> waiting(std::in_place, user, wait_text);
        SetWriting set(site, type, *folder, waiting->progress());
        if (set.refusal()) {
            waiting.reset();
            return user.message(*set.refusal(), "Export Files", Severity::warning);
        }
        // From here the order matters: the files, then the word about altered texts, then the step
        // that lets the set be imported. Whoever imports it cannot get ahead of the warning.
        set.put_files_in_place();
        waiting.reset();
        if (!set.altered().empty())
            tell_of_exported_texts(site, set);
        set.make_importable();
        user.notice("Files exported successfully...");
    } catch (const BrokenSet& failure) {
        // Only BrokenSet is caught, as this sentence about the folder holds for it alone; other
        // exceptions pass to the caller.
        user.message(failure.text() + "\n\nThe folder now holds no set that can be imported. Please export again.",
                     "Export Files", Severity::critical);
    }
}

// What differs between the imports in wording, in the type of set asked for and in what follows.
// The defaults are those of an import from a full set.
struct Import {
    QString question;
    SetType type = SetType::full;
    QString folder_title = "File(s) Location";
    QString missing =
        "All necessary files are not on the selected drive, please re-run the EXPORT RECORDS routine.....";
    QString done = "Import Successful...ALL DONE!!";
    Afterwards afterwards = Afterwards::close;
};

Import import_of(ImportScope scope)
{
    // `all` and `inspections` differ here in their question only: both need a full set. Which
    // tables are taken from it is decided by the scope, which import_records() hands to
    // merge_data_set() itself.
    if (scope == ImportScope::all)
        return {"Are you sure you want to import all inspection information and related directory information from "
                "disk?"};
    if (scope == ImportScope::inspections)
        return {"Are you sure you want to import all inspection information from disk?"};
    return {
        .question = "Are you sure you want to import all License and Non-License information from hard disk?",
        .type = SetType::directories,
        .folder_title = {},
        .missing = "All necessary files are not on the designated drive, please re-run the EXPORT RECORDS routine.....",
        .done = "Now copying records...ALL DONE!!",
        .afterwards = Afterwards::stay,
    };
}

// Looks for the tables in the order of imported_tables() and for the marker last, and names just
// the first one missing. A folder that lacks only the marker gives "file_check.dbf". It tests that
// the files exist; their content is checked when they are read.
std::optional<QString> first_missing_file(const QString& folder, ImportScope scope)
{
    for (const QString& name : imported_tables(scope) + QStringList{marker_table}) {
        if (!QFile::exists(set_file(folder, name)))
            return name + ".dbf";
    }
    return std::nullopt;
}

/// The set stays as it was, with the whole texts, and so nothing is listed.
void tell_of_long_texts(Prompts& user, const std::vector<AlteredText>& texts)
{
    const QString text = "These texts of the data set are longer than their fields:\n\n" + text_lines(texts) +
                         "\n\nNothing was imported, rather than cut them. An export of Korvane writes no such text: "
                         "have them shortened where the set was made, and export it again.";
    user.message_listing(text, std::ssize(texts) > lines_in_a_box, listed_texts(texts), "Import Files",
                         Severity::warning);
}

/// In this folder, since the set's own is to stay as it was and may be on a disk that takes no writing.
QString foreign_heading(QDate today)
{
    return QString("Texts of the data set imported on %1 from another code page, which hold characters that the "
                   "central office's files and data sets cannot carry.")
        .arg(today.toString("MM/dd/yyyy"));
}

// Called after the commit, so the message can say that the set was imported. An empty `unlisted`
// means that the list is in its place; otherwise it holds the trouble.
void tell_of_foreign_texts(Installation& site, const QString& folder, const std::vector<AlteredText>& texts,
                           const CommittedLists& lists, const std::optional<QString>& unlisted)
{
    const QString list = path_below(site.folder(), {imported_list});
    const QString where =
        unlisted ? where_unlisted(
                       lists, list, *unlisted,
                       QString("The data set in %1 holds them as they stand.").arg(QDir::toNativeSeparators(folder)))
                 : QString("All are listed in %1.").arg(QDir::toNativeSeparators(list));
    site.prompts().message(
        "The data set was imported, but some of its texts hold characters that the central office's files and data "
        "sets cannot carry:\n\n" +
            text_lines(texts) + "\n\n" + where +
            " They go to the central office and into data sets with \"?\" for each such character, since those files "
            "cannot carry it. Where \"?\" will not do, retype these texts on the screens that edit their records with "
            "plain letters in place of such characters (Pho for Phở): the boxes there take only characters that "
            "travel.",
        "Import Files", Severity::warning);
}

// Reads the first record only. A marker without records is of no type, and a full set must hold
// "2" there.
bool is_set_of_type(const QString& folder, SetType type)
{
    DbfReader marker(set_file(folder, marker_table));
    return marker.next() && marker.value(marker.field(marker_field)).toString() == exp_type(type);
}

} // namespace

// The names must be those under which the export and the import stage their lists in this folder,
// since the next start looks for these names only.
std::vector<CommittedFiles> data_set_files(Installation& site)
{
    return {{site.folder(), {imported_list, exported_list}, tell_of_finished_lists, marker_waits_for}};
}

Afterwards export_county_records(Installation& site)
{
    // Comes before the first question, and applies to a state installation only; elsewhere the
    // export goes ahead with reports whose `trans` is not set.
    if (site.setup().is_state() && has_unsent_reports(site.db())) {
        site.prompts().message("Korvane detected records that have not been transfered to the central database. Please "
                               "run the File Transfer tool before exporting records.",
                               "Data Export", Severity::critical);
        return Afterwards::stay;
    }
    ask_and_export(site, SetType::full, "Are you sure you want to export all marked county records to disk?",
                   "Now exporting files... Please wait...");
    // Also after a canceled, refused or broken export, as ask_and_export() does not report how it
    // ended.
    return Afterwards::close;
}

Afterwards export_directories(Installation& site)
{
    ask_and_export(site, SetType::directories,
                   "Are you sure you want to export all License and Non-License information to hard disk?",
                   "Now exporting files... Please Wait...");
    return Afterwards::close;
}

// Changes no record until merge_data_set(). Each earlier way out leaves System Setup open, except
// for a set of the wrong type, which closes it.
Afterwards import_records(Installation& site, ImportScope scope)
{
    Prompts& user = site.prompts();
    const Import chosen = import_of(scope);
    if (!user.confirm({chosen.question, "Import Files"}))
        return Afterwards::stay;

    const auto folder = user.folder(chosen.folder_title, site.folder());
    if (!folder) {
        user.standing_notice(chosen.missing);
        return Afterwards::stay;
    }
    // Must precede is_set_of_type(), which opens the marker and so needs it to exist.
    if (const auto file = first_missing_file(*folder, scope)) {
        // The import did nothing, which a notice that goes by itself does not make plain.
        user.message(QString("%1\nThe file %2 is missing.").arg(chosen.missing, *file), "Import Files",
                     Severity::warning);
        return Afterwards::stay;
    }
    // The files alone do not settle the type: a full set has the directory files too, but its
    // marker holds "2", so an import of directories, which needs "1", refuses it.
    if (!is_set_of_type(*folder, chosen.type)) {
        user.message("Incorrect File Set", "Importing Error", Severity::critical);
        return Afterwards::close;
    }

    // The list is written before the commit and stays pending until the user has been told of it, at the end, so that
    // a cut after the commit leaves it to the next start (finish_cut_exchanges()).
    CommittedLists lists(site);
    // Filled either by stage() within the merge or by finish() after it, and stays empty if the
    // list got into its place.
    std::optional<QString> unlisted;
    // The WaitNotice is a temporary that lives until this whole statement ends, so it stands
    // during the merge and is gone before the next box opens.
    const Merged merged =
        merge_data_set(site.db(), *folder, scope, WaitNotice(user, "Now copying records, please wait...").progress(),
                       [&](const std::vector<AlteredText>& foreign) {
                           if (foreign.empty())
                               return;
                           // A list that cannot be written does not stop the import: the trouble
                           // is kept for the message, and the merge is still committed.
                           unlisted = lists.stage(path_below(site.folder(), {imported_list}),
                                                  text_list(foreign_heading(site.today()), foreign));
                           // Within the merge's own transaction, so that the mark is committed
                           // with the imported records or taken back with them.
                           lists.mark(site.db());
                       });
    // The merge was rolled back before it reached the callback, so no list was staged or marked
    // and there is nothing to finish.
    if (!merged.too_long.empty()) {
        tell_of_long_texts(user, merged.too_long);
        return Afterwards::stay;
    }
    // Trouble from staging came first and is kept; that of finish() counts only if staging went
    // well.
    if (const auto trouble = lists.finish(); trouble && !unlisted)
        unlisted = trouble;
    if (!merged.foreign.empty()) {
        tell_of_foreign_texts(site, *folder, merged.foreign, lists, unlisted);
        // After the message, for the same reason as in tell_of_exported_texts().
        lists.told(path_below(site.folder(), {imported_list}));
    }
    user.standing_notice(chosen.done);
    return chosen.afterwards;
}

} // namespace korvane
