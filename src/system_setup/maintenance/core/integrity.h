#pragma once

#include "platform/progress.h"

#include <QStringList>

namespace korvane {

/// What SQLite's integrity check finds wrong in the database file `path`; nothing if it is sound. It reads through a
/// connection of its own, and a file that it cannot read to the end is a finding. The progress is an estimate.
QStringList integrity_findings(const QString& path, const Progress& progress = no_progress);

} // namespace korvane
