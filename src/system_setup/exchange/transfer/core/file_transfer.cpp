/*
 * Exchanges records with the central office through two folders and tells the user how each part
 * went. run_transfer_sequence() offers the PDF upload and then calls file_transfer(), which asks
 * for consent, calls exchange_files() and turns the Exchanged that it returns into messages.
 * Gathering the rows, marking them as sent and reloading the directory share one transaction. The
 * files are staged in CommittedLists during it and take their places in finish(), after the
 * commit. A file that cannot take its place by then is told of with the path where it waits.
 */
#include "system_setup/exchange/transfer/core/file_transfer.h"

#include "platform/failure.h"
#include "platform/paths.h"
#include "records/system_information.h"
#include "records/text_lists.h"
#include "system_setup/exchange/committed_lists.h"
#include "system_setup/exchange/pdf_upload/core/pdf_upload.h"
#include "system_setup/exchange/transfer/core/incoming_files.h"
#include "system_setup/exchange/transfer/core/outgoing_files.h"
#include "system_setup/exchange/transfer/core/outgoing_rows.h"
#include "system_setup/exchange/transfer/core/transfer_log.h"
#include "system_setup/exchange/wait_notice.h"

#include <QDir>

namespace korvane {
namespace {

constexpr char title[] = "System Transfer";

QString incoming_heading(QDate today)
{
    return QString("Texts of the central office's files that the transfer of %1 did not keep as they stand. A text too "
                   "long for its field keeps its first characters; a license goes back to the office with \"?\" for a "
                   "character that code page 1252 lacks.")
        .arg(today.toString("MM/dd/yyyy"));
}

QString sent_heading(QDate today)
{
    return QString("Texts of your records that the transfer of %1 sent to the central office with \"?\" for each "
                   "character that code page 1252 lacks. Your records keep them whole.")
        .arg(today.toString("MM/dd/yyyy"));
}

// Expects any outcome but Reload::done, for which the last reason below would be given wrongly. An
// unreadable file is for the office to replace, while the other two outcomes send the user to the
// Counties page.
void tell_of_kept_directory(Prompts& user, const Exchanged& exchanged)
{
    if (exchanged.reload == Reload::unreadable) {
        return user.message("Your records were sent, but the license directory was kept as it is, since a file of the "
                            "central office cannot be read: " +
                                exchanged.unreadable +
                                "\n\nPlease ask the central office to send its files again. Until it does, each "
                                "transfer sends your records and keeps the directory as it is.",
                            title, Severity::warning);
    }
    const QString reason = exchanged.reload == Reload::no_working_county
                               ? "No working county is selected"
                               : "The central office sent no licenses for your working counties";
    user.message("Your records were sent. " + reason +
                     ", so the license directory was kept as it is. Check the Counties page of the System Setup.",
                 title, Severity::warning);
}

/// Says where the texts are listed. Where their list is not in its place, the box holds them all.
void tell_of_texts(Prompts& user, const QString& text, const std::vector<AlteredText>& texts, const QString& list,
                   const QString& listed, const std::optional<Unlisted>& unlisted, const QString& also)
{
    const QString shown = text + "\n\n" + text_lines(texts) + "\n\n";
    const QString file = QDir::toNativeSeparators(list);
    // `listed` has to hold a %1, which takes the path of the list. `also` follows directly, so it
    // brings its own leading space or is empty.
    if (!unlisted)
        return user.message(shown + listed.arg(file) + also, title, Severity::warning);
    // The pending file may yet go, if a later transfer lists texts of its own before the next start.
    const QString earlier =
        unlisted->earlier_stays ? QString(" The file %1 still holds the list of an earlier transfer.").arg(file) : "";
    // A pending path means that the list was written and only lacks its place; an empty one means
    // that no file holds it. The details name all the texts in both cases.
    if (!unlisted->pending.isEmpty()) {
        return user.message_with_details(shown + unlisted->trouble + " All are listed in " +
                                             QDir::toNativeSeparators(unlisted->pending) +
                                             ", which Korvane puts in its place at its next start, and in the "
                                             "details of this message." +
                                             earlier + also,
                                         listed_texts(texts), title, Severity::warning);
    }
    user.message_with_details(shown + "They could not be listed in a file: " + unlisted->trouble +
                                  " All are named in the details of this message." + earlier + also,
                              listed_texts(texts), title, Severity::warning);
}

/// The office cannot be made to send shorter texts, or others, so they are loaded and named, rather than refused.
void tell_of_incoming_texts(Installation& site, const Exchanged& exchanged)
{
    if (exchanged.incoming.empty())
        return;
    const QString upload = site.setup().upload;
    const QString list = path_below(upload, {incoming_list});
    QString also = " A text too long for its field keeps its first characters, and a license goes back to the office "
                   "with \"?\" for a character that code page 1252 lacks. Please ask the central office to correct "
                   "these records.";
    // Put before the general remarks, so that it follows directly on what was said about the list.
    if (exchanged.incoming_unlisted) {
        also.prepend(QString(" The office's files in %1 hold them until it replaces them.")
                         .arg(QDir::toNativeSeparators(upload)));
    }
    tell_of_texts(site.prompts(),
                  "The central office's files hold texts that your database does not keep as they stand. Their "
                  "records were loaded all the same.",
                  exchanged.incoming, list, "All are listed with their whole texts in %1.", exchanged.incoming_unlisted,
                  also);
    // Comes after the message, so that a program ended while the message is open has not yet
    // counted the list as told. `lists` is null only in a refusal, which file_transfer() deals
    // with before it gets here.
    exchanged.lists->told(list);
}

void tell_of_sent_texts(Installation& site, const Exchanged& exchanged)
{
    if (exchanged.sent.empty())
        return;
    // The same path as the one that exchange_files() stages and transfer_files() names, since
    // told() finds the list by it.
    const QString list = path_below(site.folder(), {sent_list});
    tell_of_texts(site.prompts(),
                  "Some texts of your records hold characters that the central office's files cannot carry. Each such "
                  "character was sent as \"?\"; your records keep them whole.",
                  exchanged.sent, list, "All are listed in %1.", exchanged.sent_unlisted, {});
    exchanged.lists->told(list);
}

void tell_of_namesakes(Installation& site, const Exchanged& exchanged)
{
    if (exchanged.namesakes.isEmpty())
        return;
    site.prompts().message(
        QString("The upload folder %1 holds files of the central office whose names differ only in letter case:\n\n")
                .arg(QDir::toNativeSeparators(QDir::cleanPath(site.setup().upload))) +
            exchanged.namesakes.join(u'\n') +
            "\n\nPlease remove the files that the office did not send last, so that the next transfer reads the "
            "office's newest ones.",
        title, Severity::warning);
}

/// The closing word of a transfer, as true as the transfer went: the files of the download folder either have their
/// names, or the central office does not find them yet.
void tell_of_end(Installation& site, const Exchanged& exchanged)
{
    const QString backup = "Remember to do a \"Database Backup\" from the \"File\" menu to save your database.";
    if (exchanged.unnamed.empty())
        return site.prompts().message("Download Completed. " + backup, {});
    // The rows of these files are already marked as sent, so the message says where each file
    // waits instead of asking the user to send the records again.
    QStringList files;
    for (const Unlisted& file : exchanged.unnamed)
        files << QString("%1 It lies whole in %2.").arg(file.trouble, QDir::toNativeSeparators(file.pending));
    site.prompts().message(
        "Your records were sent and count as sent, but not every file of the download folder could take its "
        "place:\n\n" +
            files.join(u'\n') +
            "\n\nKorvane puts each in its place at its next start, and before the next transfer. Until then the "
            "central office does not find these records.\n\n" +
            download_folder_advice(site.setup().download) + "\n\n" + backup,
        title, Severity::critical);
}

/// Puts in place, at a start, the files of a transfer that was cut off, or could not name them, after its commit.
void tell_of_finished_files(Installation& site, const std::vector<FinishedList>& finished)
{
    if (finished.empty())
        return;
    const QString download = site.setup().download;
    QStringList unnamed;
    for (const FinishedList& file : finished) {
        // An empty pending path marks a file that did not get its name, and `path` is then where
        // it lies. In the Unlisted that tell_of_end() reads, it is `pending` that holds this
        // place.
        if (file.pending.isEmpty())
            unnamed << QString("%1 It lies whole in %2.").arg(file.trouble, QDir::toNativeSeparators(file.path));
    }
    site.prompts().message(
        unnamed.isEmpty()
            ? QString("The files of your last transfer are now in place in %1. They hold the records that your "
                      "database counts as sent.")
                  .arg(QDir::toNativeSeparators(QDir::cleanPath(download)))
            : "Your last transfer sent your records, but not every file of the download folder could take its "
              "place:\n\n" +
                  unnamed.join(u'\n') +
                  "\n\nKorvane tries again at its next start, and before the next transfer. Until then the central "
                  "office does not find these records.\n\n" +
                  download_folder_advice(download),
        "Korvane", unnamed.isEmpty() ? Severity::information : Severity::critical);
    // The pending files go only after the message, so that a start cut off while it is open still
    // leaves them for the next one. A file that did not get its name stays where it lies.
    for (const FinishedList& file : finished) {
        if (!file.pending.isEmpty())
            QFile::remove(file.pending);
    }
}

/// Where the list `path` is, if not in its place. `unwritten` is what kept it from being written.
std::optional<Unlisted> unlisted(const CommittedLists& lists, const QString& path,
                                 const std::optional<QString>& unwritten)
{
    // Tested first, since a list that was not written has no pending file. The empty path tells
    // tell_of_texts() that no file holds the texts.
    if (unwritten)
        return Unlisted{*unwritten, {}, lists.earlier_stays(path)};
    if (const auto trouble = lists.trouble(path))
        return Unlisted{*trouble, lists.pending(path), lists.earlier_stays(path)};
    return std::nullopt;
}

} // namespace

std::vector<CommittedFiles> transfer_files(Installation& site)
{
    // Each entry gives a folder, the names that a transfer may stage there and the function that
    // tells of them at a later start. They have to match the paths that exchange_files() stages,
    // so a further list there needs its entry here.
    const Setup setup = site.setup();
    return {{setup.download, outgoing_names(setup), tell_of_finished_files, {}},
            {setup.upload, {incoming_list}, tell_of_finished_lists, {}},
            {site.folder(), {sent_list}, tell_of_finished_lists, {}}};
}

// The names run against what one expects on this side: the office's files are read from the upload
// folder, and the user's records are written into the download folder.
bool is_connected(const Setup& setup)
{
    return folder_exists(setup.upload) && folder_exists(setup.download);
}

Exchanged exchange_files(Installation& site, const Progress& progress)
{
    Database& db = site.db();
    const QString upload = site.setup().upload;
    // Found out before the transaction, so that an unreadable file costs only the reload of the
    // directory: the user's records are still sent.
    const std::optional<QString> unreadable = unreadable_incoming_file(upload, progress);
    const QStringList namesakes = unread_namesakes(upload);

    // Thrown to take the gathered rows back, so that a refusal writes nothing.
    struct Unsendable {
        QString refusal;
    };
    Exchanged exchanged{.namesakes = namesakes};
    // Held by pointer because the result takes it over at the end, and told() is called on it once
    // the messages have been shown.
    auto lists = std::make_unique<CommittedLists>(site);
    QStringList outgoing;
    const QString incoming = path_below(upload, {incoming_list});
    const QString sent = path_below(site.folder(), {sent_list});
    std::optional<QString> incoming_unwritten;
    std::optional<QString> sent_unwritten;
    try {
        db.transaction([&] {
            exchanged.sent = gather_outgoing_rows(db);
            // Looked for after the rows are gathered, but before a file is written or a row is
            // marked as sent.
            if (auto refusal = find_unsendable(db))
                throw Unsendable{std::move(*refusal)};
            // The reload further down replaces the directory, so the user's own rows have to be
            // gathered and written before it.
            outgoing = OutgoingFiles(site, *lists, progress).paths();
            mark_as_sent(db);
            if (unreadable) {
                // The three files are one delivery, which is loaded whole or not at all.
                exchanged.reload = Reload::unreadable;
                exchanged.unreadable = *unreadable;
                mark_working_cities(db);
            } else {
                Reloaded reloaded = reload_from_incoming_files(db, upload, progress);
                exchanged.reload = reloaded.outcome;
                exchanged.incoming = std::move(reloaded.texts);
                // The earlier list spoke of the directory that this transfer replaces.
                if (!exchanged.incoming.empty() || QFile::exists(incoming)) {
                    // Without texts this time, an existing list is staged with empty content, so
                    // that it does not go on naming texts of the former directory. With neither
                    // texts nor an earlier list nothing is staged.
                    incoming_unwritten =
                        lists->stage(incoming, exchanged.incoming.empty()
                                                   ? QByteArray()
                                                   : text_list(incoming_heading(site.today()), exchanged.incoming));
                }
            }
            // Part of the transaction, so that a refusal or a failure within it leaves the backup
            // flag and the date as they were.
            update_setup(db, {{"backedup", false}, {"download_date", site.today()}});
            // Unlike the incoming list, an earlier list of sent texts is left alone when this
            // transfer altered none.
            if (!exchanged.sent.empty())
                sent_unwritten = lists->stage(sent, text_list(sent_heading(site.today()), exchanged.sent));
            // Follows the last stage() and stays inside the transaction: the mark is committed or
            // taken back together with the rows, by which a later start can tell whether the
            // staged files count.
            lists->mark(db);
        });
    } catch (Unsendable& unsendable) {
        // A new result with nothing but the refusal, so the altered texts already gathered into
        // `exchanged` are not told of.
        return {.refusal = std::move(unsendable.refusal)};
    }
    // Waits for the commit, since no file may take its place for rows that could still be taken
    // back. From here on the records count as sent, and trouble with a file is gathered below for
    // the user.
    lists->finish();
    for (const QString& file : outgoing) {
        if (const auto trouble = lists->trouble(file))
            exchanged.unnamed.push_back({*trouble, lists->pending(file)});
    }
    exchanged.incoming_unlisted = unlisted(*lists, incoming, incoming_unwritten);
    exchanged.sent_unlisted = unlisted(*lists, sent, sent_unwritten);
    // Moved last, as the calls above still read from it.
    exchanged.lists = std::move(lists);
    return exchanged;
}

void file_transfer(Installation& site)
{
    Prompts& user = site.prompts();
    if (!site.setup().is_state() ||
        !user.confirm({"Are you SURE you want to download/upload system files? This feature is for State versions of "
                       "the software only.",
                       title, Buttons::ok_cancel, Severity::warning}))
        return;
    // Checked after the user has agreed and before anything is gathered. run_transfer_sequence()
    // catches the Failure and tells of it.
    if (!is_connected(site.setup()))
        throw Failure("The upload or download directory is no longer available.");

    // The latest upload since the program's start, which is an earlier one if the user said No to
    // the PDF export this time.
    const int pdf_count = latest_pdf_count(site.db());
    // The WaitNotice is a temporary that lives to the end of this statement: it lasts through the
    // whole exchange and is gone before the first message.
    const Exchanged exchanged =
        exchange_files(site, WaitNotice(user, "Transmitting records...PLEASE WAIT!!").progress());
    if (exchanged.refusal)
        return user.message(*exchanged.refusal, title, Severity::warning);
    // The exchange is committed by now, so a log that cannot be written is worth a notice and no
    // more.
    if (!append_to_transfer_log(site, pdf_count))
        user.notice("The network transfer log is not available. The transfer is not affected.");
    // The outcome is tested here because tell_of_kept_directory() does not test for success
    // itself. The next three calls return without a word when they have nothing to tell, and
    // tell_of_end() always speaks, as the last.
    if (exchanged.reload != Reload::done)
        tell_of_kept_directory(user, exchanged);
    tell_of_namesakes(site, exchanged);
    tell_of_incoming_texts(site, exchanged);
    tell_of_sent_texts(site, exchanged);
    tell_of_end(site, exchanged);
}

void run_transfer_sequence(Installation& site, const QString& program_version)
{
    Prompts& user = site.prompts();
    // A No skips only the upload, and the transfer follows all the same. The upload stands outside
    // the try, so a Failure that leaves it goes to the caller and ends the sequence.
    if (may_export_pdf_files(site)) {
        pdf_upload(site);
        user.notice("PDF export completed...");
    }
    try {
        // The handler for EarlierFilesWait stands before the general one, so that the user reads
        // that the folder must first take the files of the last transfer.
        file_transfer(site);
    } catch (const EarlierFilesWait& failure) {
        user.message(failure.text() + "\n\nThe transfer was not completed. Your database is unchanged, and the "
                                      "download folder holds only what earlier transfers put there. Once the folder "
                                      "takes the files of the last transfer, the next transfer puts them in place and "
                                      "sends your records.",
                     title, Severity::critical);
    } catch (const Failure& failure) {
        user.message(failure.text() + "\n\nThe transfer was not completed. Your database is unchanged, and the "
                                      "download folder holds only what earlier transfers put there. The next "
                                      "transfer will send your records.",
                     title, Severity::critical);
    }
    // The file says when it was last tried, whatever came of it.
    Setup reported = site.setup();
    // Only this copy gets the date. The database gets its own in exchange_files(), and only when a
    // transfer commits.
    reported.download_date = site.today();
    write_system_information(site, program_version, reported);
}

} // namespace korvane
