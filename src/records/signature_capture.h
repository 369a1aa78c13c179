#pragma once

#include "records/installation.h"

namespace korvane {

/// The signing program and the file that it leaves, both in the installation folder.
inline constexpr char signing_program[] = "penmark.exe";
inline constexpr char signature_file[] = "mysig.jpg";

/// Runs the signing program, waits for its end and returns the bytes of the picture it wrote. Nothing if nobody
/// signed, or if the program is missing, which the user is told. A picture of an earlier run is never returned.
std::optional<QByteArray> capture_signature(Installation& site);

} // namespace korvane
