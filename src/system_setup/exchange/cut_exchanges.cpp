#include "system_setup/exchange/cut_exchanges.h"

#include "records/text_lists.h"
#include "system_setup/exchange/committed_lists.h"
#include "system_setup/exchange/data_sets/core/import_export.h"
#include "system_setup/exchange/transfer/core/file_transfer.h"

#include <QDir>

namespace korvane {
namespace {

/// The list of the reports to which a conversion of the previous generation's database gave numbers of their own. The
/// conversion runs in programs of its own, so that KV's start, which finishes the list after a cut, declares it here.
CommittedFiles conversion_files(Installation& site)
{
    const auto tell = [](Installation& site, const std::vector<FinishedList>& lists) {
        for (const FinishedList& list : lists) {
            if (!list.told) {
                site.prompts().message(QString("The conversion of the previous generation's database ended before it "
                                               "could tell you of the reports that it gave numbers of their own, "
                                               "although its work was done. They are listed in %1.")
                                           .arg(QDir::toNativeSeparators(list.path)),
                                       "Korvane", Severity::warning);
            }
            if (!list.pending.isEmpty())
                QFile::remove(list.pending);
        }
    };
    return {site.folder(), {renumbered_list}, tell, {}};
}

} // namespace

std::vector<CommittedFiles> committed_files(Installation& site)
{
    std::vector<CommittedFiles> files = transfer_files(site);
    std::ranges::move(data_set_files(site), std::back_inserter(files));
    files.push_back(conversion_files(site));
    return files;
}

void finish_cut_exchanges(Installation& site)
{
    for (const CommittedFiles& place : committed_files(site))
        place.tell(site, finish_cut_lists(site, place.folder, place.names));
    forget_settled_tokens(site);
}

} // namespace korvane
