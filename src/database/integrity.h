#pragma once

#include "platform/progress.h"

#include <QStringList>

namespace korvane {

/// How far a check of the database file goes.
enum class Scrutiny {
    whole,     ///< Every page, row and index entry, and that each index holds just the rows of its table.
    structure, ///< Every page and row, but not whether the indexes agree with their tables: some ten times quicker,
               ///< and as sure where every index has just been built anew from its table.
};

/// What SQLite's integrity check finds wrong in the database file `path`; nothing if it is sound. It reads through a
/// connection of its own, and a file that it cannot read to the end is a finding. The progress is an estimate.
QStringList integrity_findings(const QString& path, const Progress& progress = no_progress,
                               Scrutiny scrutiny = Scrutiny::whole);

/// Throws a Failure that says what `was_done` and that the database file `path` is damaged, with the first finding, and
/// tells how to restore a backup; returns if the file is sound.
void require_sound(const QString& path, const QString& was_done, Scrutiny scrutiny = Scrutiny::whole);

} // namespace korvane
