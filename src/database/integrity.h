#pragma once

#include "platform/progress.h"

#include <QStringList>

namespace korvane {

/// What SQLite's integrity check finds wrong in the database file `path`; nothing if it is sound. It reads through a
/// connection of its own, and a file that it cannot read to the end is a finding. The progress is an estimate.
QStringList integrity_findings(const QString& path, const Progress& progress = no_progress);

/// Throws a Failure that says what `was_done` and that the database file `path` is damaged, with the first finding, and
/// tells how to restore a backup; returns if the file is sound.
void require_sound(const QString& path, const QString& was_done);

} // namespace korvane
