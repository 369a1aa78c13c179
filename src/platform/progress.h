#pragma once

#include <QtGlobal>
#include <functional>

namespace korvane {

/// Told by long work that `done` of `total` steps are behind it. Cheap enough to call for every row.
using Progress = std::function<void(qint64 done, qint64 total)>;

inline void no_progress(qint64, qint64) {}

} // namespace korvane
