#pragma once

#include "platform/progress.h"
#include "records/installation.h"

namespace korvane {

/// Why `folder` cannot take a backup, in the user's words; nothing if it can.
std::optional<QString> backup_refusal(Installation& site, const QString& folder);

/// Rewrites the system information file, copies the database and the other files of the tables folder into `folder`,
/// and marks the data as backed up today. An earlier copy of the database is replaced only by a whole, checked one.
/// Throws Failure, and then sets no mark.
void back_up(Installation& site, const QString& folder, const Progress& progress = no_progress);

/// At the start: takes away what a backup that was cut off left in the setup's backup folder, such as an unfinished
/// copy of the database.
void remove_cut_backup(Installation& site);

} // namespace korvane
