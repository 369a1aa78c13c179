#pragma once

#include "records/establishment.h"
#include "records/inspection.h"

namespace korvane {

/// Brings an open report's header and CFP record up to date with `edited`, if that is the report's own establishment.
void take_edited_establishment(Inspection& report, Establishment edited);

} // namespace korvane
