#pragma once

#include "estab_directory/envelopes/core/dir_print.h"
#include "printing/document.h"

namespace korvane {

/// A No. 10 envelope for each address.
Document envelope(const std::vector<DirPrint>& dir_print);
/// A label of 3 1/2 by 1 1/8 inches for each address.
Document lbl_printer(const std::vector<DirPrint>& dir_print);

} // namespace korvane
