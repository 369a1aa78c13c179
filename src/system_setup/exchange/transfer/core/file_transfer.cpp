#include "system_setup/exchange/transfer/core/file_transfer.h"

#include "platform/failure.h"
#include "platform/paths.h"
#include "records/system_information.h"
#include "system_setup/exchange/incoming_texts.h"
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
/// Beside the office's files, which hold the texts too until the office replaces them.
constexpr char incoming_list[] = "incoming_texts.txt";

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
void tell_of_incoming_texts(Installation& site, const std::vector<IncomingText>& texts)
{
    const QString upload = site.setup().upload;
    const QString list = path_below(upload, {incoming_list});
    if (texts.empty()) {
        QFile::remove(list); // it spoke of the directory that this transfer replaced
        return;
    }

    const QString heading = QString("Texts of the central office's files that the transfer of %1 did not keep as they "
                                    "stand. A text too long for its field keeps its first characters; a license goes "
                                    "back to the office with \"?\" for a character that code page 1252 lacks.")
                                .arg(site.today().toString("MM/dd/yyyy"));
    const auto unwritten = write_incoming_list(site.disk(), list, heading, texts);
    const QString where =
        unwritten ? QString("They could not be listed in full: %1 The office's files in %2 hold them until it "
                            "replaces them.")
                        .arg(*unwritten, QDir::toNativeSeparators(upload))
                  : QString("All are listed with their whole texts in %1.").arg(QDir::toNativeSeparators(list));
    site.prompts().message("The central office's files hold texts that your database does not keep as they stand. "
                           "Their records were loaded all the same.\n\n" +
                               incoming_lines(texts) + "\n\n" + where +
                               " A text too long for its field keeps its first characters, and a license goes back to "
                               "the office with \"?\" for a character that code page 1252 lacks. Please ask the "
                               "central office to correct these records.",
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
    Reloaded reloaded;
    try {
        db.transaction([&] {
            gather_outgoing_rows(db);
            if (auto refusal = find_unsendable(db))
                throw Unsendable{std::move(*refusal)};
            OutgoingFiles files(site, progress);
            mark_as_sent(db);
            reloaded = reload_from_incoming_files(db, upload, progress);
            update_setup(db, {{"backedup", false}, {"download_date", site.today()}});
            // Last, but before the commit: nothing counts as sent that is not in the files.
            files.commit();
        });
    } catch (Unsendable& unsendable) {
        return {.refusal = std::move(unsendable.refusal)};
    }
    return {.reload = reloaded.outcome, .incoming = std::move(reloaded.texts)};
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
    tell_of_incoming_texts(site, exchanged.incoming);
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
