#pragma once

#include "estab_directory/agencies/core/agency.h"
#include "printing/document.h"

namespace korvane {

/// The agency contact directory, a block for each agency in the order given.
Document agency_dir(Installation& site, const std::vector<Agency>& agencies);

} // namespace korvane
