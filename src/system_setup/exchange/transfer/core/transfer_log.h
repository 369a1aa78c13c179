#pragma once

#include "records/installation.h"

namespace korvane {

/// Adds today's line to the log on the network that all inspectors share. False if that cannot be written.
[[nodiscard]] bool append_to_transfer_log(Installation& site, int pdf_count);

} // namespace korvane
