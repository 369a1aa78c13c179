#include "system_setup/exchange/cut_exchanges.h"

#include "platform/paths.h"
#include "records/text_lists.h"
#include "system_setup/exchange/committed_lists.h"
#include "system_setup/exchange/transfer/core/outgoing_files.h"

#include <QDir>

namespace korvane {

namespace {

/// Puts in place the files of a transfer that was cut off, or could not name them, after its commit.
void finish_cut_transfer(Installation& site, const Setup& setup)
{
    if (setup.download.isEmpty() || !folder_exists(setup.download))
        return; // they wait for a start, or a transfer, that finds their folder
    remove_unfinished_writes(setup.download, outgoing_file_names(setup));
    const std::vector<FinishedList> finished = finish_cut_lists(site, setup.download, outgoing_names(setup));
    if (finished.empty())
        return;
    QStringList unnamed;
    for (const FinishedList& file : finished) {
        if (file.pending.isEmpty())
            unnamed << QString("%1 It lies whole in %2.").arg(file.trouble, QDir::toNativeSeparators(file.path));
    }
    site.prompts().message(
        unnamed.isEmpty()
            ? QString("The files of your last transfer are now in place in %1. They hold the records that your "
                      "database counts as sent.")
                  .arg(QDir::toNativeSeparators(QDir::cleanPath(setup.download)))
            : "Your last transfer sent your records, but not every file of the download folder could take its "
              "place:\n\n" +
                  unnamed.join(u'\n') +
                  "\n\nKorvane tries again at its next start, and before the next transfer. Until then the central "
                  "office does not find these records.",
        "Korvane", unnamed.isEmpty() ? Severity::information : Severity::critical);
    for (const FinishedList& file : finished) {
        if (!file.pending.isEmpty())
            QFile::remove(file.pending);
    }
}

} // namespace

void finish_cut_exchanges(Installation& site)
{
    const Setup setup = site.setup();
    finish_cut_transfer(site, setup);

    std::vector<FinishedList> finished = finish_cut_lists(site, setup.upload, {incoming_list});
    std::ranges::move(finish_cut_lists(site, site.folder(), {sent_list, imported_list, exported_list}),
                      std::back_inserter(finished));
    for (const FinishedList& list : finished) {
        site.prompts().message(QString("Korvane ended before it could tell you of these texts, although its work was "
                                       "done:\n\n%1\n\nThey are listed in %2.")
                                   .arg(list.heading, QDir::toNativeSeparators(list.path)),
                               "Korvane", Severity::warning);
        if (!list.pending.isEmpty())
            QFile::remove(list.pending);
    }
    for (const FinishedList& list : finish_cut_lists(site, site.folder(), {renumbered_list})) {
        site.prompts().message(QString("The conversion of the previous generation's database ended before it could "
                                       "tell you of the reports that it gave numbers of their own, although its work "
                                       "was done. They are listed in %1.")
                                   .arg(QDir::toNativeSeparators(list.path)),
                               "Korvane", Severity::warning);
        if (!list.pending.isEmpty())
            QFile::remove(list.pending);
    }
    forget_settled_tokens(site);
}

} // namespace korvane
