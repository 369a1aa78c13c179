#pragma once

#include "estab_directory/core/dir_print.h"
#include "printing/document.h"

namespace korvane {

/// A No. 10 envelope for each address.
Document envelope(const std::vector<DirPrint>& dir_print);
/// A label of 3.5 by 1.125 inches for each address.
Document lbl_printer(const std::vector<DirPrint>& dir_print);

} // namespace korvane
