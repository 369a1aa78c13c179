#pragma once

#include "companion_programs/conversion/core/copy_steps.h"
#include "records/installation.h"

namespace korvane {

/// Asks for the old and the new database and converts the one into the other. False if the user cancelled or the
/// conversion was refused; a Failure if it went wrong. In both cases nothing has changed.
bool convert_previous_generation(Installation& site, const StatusLine& status);

} // namespace korvane
