#pragma once

#include "report_programs/batch_print/core/batch.h"
#include "widgets/screen.h"

#include <map>

namespace korvane {

/// One establishment's reports of the five kinds, to be ticked. So far only the food reports print, and no menu
/// leads here.
class BatchPrintTest : public Screen {
public:
    BatchPrintTest(Installation& site, const QString& estab);

private:
    QLayout* batch_list(KindId id, const QString& caption, const QString& estab);
    void batchprint();

    std::map<KindId, std::vector<BatchReport>> batches_;
};

} // namespace korvane
