#pragma once

#include "records/installation.h"

namespace korvane {

/// Whether the PDF archive viewer is running, in which case the user has been told to close it.
bool refuse_beside_viewer(const Surroundings& surroundings);

/// What every start does before the main screen shows: it records where the installation lies, writes `log.log`,
/// resets the report numbers in a new year, and warns of a newer release and of a narrow screen.
void start_up(Installation& site);

} // namespace korvane
