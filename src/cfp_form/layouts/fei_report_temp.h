#pragma once

#include "printing/document.h"
#include "records/inspection.h"
#include "records/setup.h"

namespace korvane {

/// The CFP form as one page. `signature` is the responsible person's, if there is one.
Document cfp_page(const Setup& setup, const CfpRecord& record, const QByteArray& signature = {});
/// The same page with nothing filled in, for use on paper.
Document blank_cfp_page(const Setup& setup);

} // namespace korvane
