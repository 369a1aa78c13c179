#pragma once

#include "records/installation.h"

namespace korvane {

/// The version that the backup, System Setup and the network transfer log name.
inline constexpr char utilities_version[] = "1.0.18";

/// Rewrites `log.log` in the tables folder. Each writer names its own version, and may change `setup` to report another
/// backup folder than the stored one. Only technical support reads the file, so failing to write it is reported and
/// holds nothing up.
void write_system_information(Installation& site, const QString& program_version, const Setup& setup);

} // namespace korvane
