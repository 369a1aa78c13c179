#pragma once

#include "platform/progress.h"
#include "records/installation.h"

namespace korvane {

/// Why `folder` cannot take a backup, in the user's words; nothing if it can.
std::optional<QString> backup_refusal(Installation& site, const QString& folder);

/// Rewrites the system information file, copies the database and the other files of the tables folder into `folder`,
/// and marks the data as backed up today. The earlier backup there is replaced only by a whole one with a checked
/// database, all of its files together: a cut or a failure before they take their names leaves the earlier one, and
/// one while they take them leaves a note, by which the next start gives the rest theirs. Throws Failure, and then
/// sets no mark.
void back_up(Installation& site, const QString& folder, const Progress& progress = no_progress);

/// At the start: finishes a backup into the setup's backup folder that was cut off as its files took their names, and
/// tells the user, and takes away what one cut off before then left there, such as an unfinished copy of the database.
void remove_cut_backup(Installation& site);

} // namespace korvane
