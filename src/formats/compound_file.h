#pragma once

#include "platform/atomic_file.h"

#include <functional>

namespace korvane {

using ByteSink = std::function<void(QByteArrayView)>;

/// Fills `file` with a compound file of one stream, whose content `produce` hands to its sink piece by piece.
/// Throws Failure.
void write_compound_file(AtomicFile& file, const char* stream_name,
                         const std::function<void(const ByteSink&)>& produce);

} // namespace korvane
