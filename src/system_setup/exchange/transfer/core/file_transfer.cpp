#include "system_setup/exchange/transfer/core/file_transfer.h"

#include "platform/failure.h"
#include "platform/paths.h"
#include "records/system_information.h"
#include "system_setup/exchange/committed_lists.h"
#include "system_setup/exchange/pdf_upload/core/pdf_upload.h"
#include "system_setup/exchange/text_lists.h"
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

void tell_of_kept_directory(Prompts& user, Reload reload)
{
    const QString reason = reload == Reload::no_working_county
                               ? "No working county is selected"
                               : "The central office sent no licenses for your working counties";
    user.message("Your records were sent. " + reason +
                     ", so the license directory was kept as it is. Check the Counties page of the System Setup.",
                 title, Severity::warning);
}

/// The office cannot be made to send shorter texts, or others, so they are loaded and named, rather than refused.
void tell_of_incoming_texts(Installation& site, const Exchanged& exchanged)
{
    if (exchanged.incoming.empty())
        return;
    const QString upload = site.setup().upload;
    const QString list = path_below(upload, {incoming_list});
    const QString where =
        exchanged.incoming_unlisted
            ? QString("They could not be listed in full: %1 The office's files in %2 hold them until it replaces them.")
                  .arg(*exchanged.incoming_unlisted, QDir::toNativeSeparators(upload))
            : QString("All are listed with their whole texts in %1.").arg(QDir::toNativeSeparators(list));
    site.prompts().message("The central office's files hold texts that your database does not keep as they stand. "
                           "Their records were loaded all the same.\n\n" +
                               text_lines(exchanged.incoming) + "\n\n" + where +
                               " A text too long for its field keeps its first characters, and a license goes back to "
                               "the office with \"?\" for a character that code page 1252 lacks. Please ask the "
                               "central office to correct these records.",
                           title, Severity::warning);
}

void tell_of_sent_texts(Installation& site, const Exchanged& exchanged)
{
    if (exchanged.sent.empty())
        return;
    const QString list = QDir::toNativeSeparators(path_below(site.folder(), {sent_list}));
    const QString where = exchanged.sent_unlisted ? "They could not be listed in full: " + *exchanged.sent_unlisted
                                                  : QString("All are listed in %1.").arg(list);
    site.prompts().message("Some texts of your records hold characters that the central office's files cannot carry. "
                           "Each such character was sent as \"?\"; your records keep them whole.\n\n" +
                               text_lines(exchanged.sent) + "\n\n" + where,
                           title, Severity::warning);
}

} // namespace

bool is_connected(const Setup& setup)
{
    return folder_exists(setup.upload) && folder_exists(setup.download);
}

Exchanged exchange_files(Installation& site, const Progress& progress)
{
    Database& db = site.db();
    const QString upload = site.setup().upload;
    check_incoming_files(upload, progress);

    // Thrown to take the gathered rows back, so that a refusal writes nothing.
    struct Unsendable {
        QString refusal;
    };
    Exchanged exchanged;
    auto lists = std::make_unique<CommittedLists>(site.disk());
    try {
        db.transaction([&] {
            exchanged.sent = gather_outgoing_rows(db);
            if (auto refusal = find_unsendable(db))
                throw Unsendable{std::move(*refusal)};
            OutgoingFiles files(site, progress);
            mark_as_sent(db);
            Reloaded reloaded = reload_from_incoming_files(db, upload, progress);
            exchanged.reload = reloaded.outcome;
            exchanged.incoming = std::move(reloaded.texts);
            update_setup(db, {{"backedup", false}, {"download_date", site.today()}});

            // The earlier list spoke of the directory that this transfer replaces.
            const QString incoming = path_below(upload, {incoming_list});
            if (!exchanged.incoming.empty() || QFile::exists(incoming)) {
                exchanged.incoming_unlisted =
                    lists->stage(incoming, exchanged.incoming.empty()
                                               ? QByteArray()
                                               : text_list(incoming_heading(site.today()), exchanged.incoming));
            }
            if (!exchanged.sent.empty()) {
                exchanged.sent_unlisted = lists->stage(path_below(site.folder(), {sent_list}),
                                                       text_list(sent_heading(site.today()), exchanged.sent));
            }
            lists->mark(db);
            // Last, but before the commit: nothing counts as sent that is not in the files.
            files.commit();
        });
    } catch (Unsendable& unsendable) {
        return {.refusal = std::move(unsendable.refusal)};
    }
    if (const auto trouble = lists->finish()) {
        for (std::optional<QString>* unlisted : {&exchanged.incoming_unlisted, &exchanged.sent_unlisted})
            *unlisted = unlisted->value_or(*trouble);
    }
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
    if (!is_connected(site.setup()))
        throw Failure("The upload or download directory is no longer available.");

    const int pdf_count = latest_pdf_count(site.db());
    const Exchanged exchanged =
        exchange_files(site, WaitNotice(user, "Transmitting records...PLEASE WAIT!!").progress());
    if (exchanged.refusal)
        return user.message(*exchanged.refusal, title, Severity::warning);
    if (!append_to_transfer_log(site, pdf_count))
        user.notice("The network transfer log is not available. The transfer is not affected.");
    if (exchanged.reload != Reload::done)
        tell_of_kept_directory(user, exchanged.reload);
    tell_of_incoming_texts(site, exchanged);
    tell_of_sent_texts(site, exchanged);
    user.message(
        "Download Completed. Remember to do a \"Database Backup\" from the \"File\" menu to save your database.", {});
}

void run_transfer_sequence(Installation& site, const QString& program_version)
{
    Prompts& user = site.prompts();
    if (may_export_pdf_files(site)) {
        pdf_upload(site);
        user.notice("PDF export completed...");
    }
    try {
        file_transfer(site);
    } catch (const Failure& failure) {
        user.message(failure.text() + "\n\nThe transfer was not completed and your database is unchanged. The next "
                                      "transfer will send your records.",
                     title, Severity::critical);
    }
    // The file says when it was last tried, whatever came of it.
    Setup reported = site.setup();
    reported.download_date = site.today();
    write_system_information(site, program_version, reported);
}

} // namespace korvane
