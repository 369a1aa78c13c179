#include "system_setup/exchange/cut_exchanges.h"

#include "platform/paths.h"
#include "system_setup/exchange/committed_lists.h"
#include "system_setup/exchange/text_lists.h"
#include "system_setup/exchange/transfer/core/outgoing_files.h"

#include <QDir>

namespace korvane {

void finish_cut_exchanges(Installation& site)
{
    const Setup setup = site.setup();
    if (!setup.download.isEmpty() && folder_exists(setup.download))
        remove_unfinished_writes(setup.download, outgoing_file_names(setup));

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
}

} // namespace korvane
