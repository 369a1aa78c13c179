#pragma once

#include "records/installation.h"

namespace korvane {

/// What stands between the user and the end of the program.
enum class WayOut {
    ordinary,        ///< Nothing: the tables are packed and the program ends.
    backup_demanded, ///< A State agency has transferred data since its last backup, and cannot leave.
    backup_reminder, ///< The backup screen is shown, and closing it ends the program.
};

WayOut way_out(const Setup& setup, QDate today);

/// Asks, then rebuilds every index and packs the tables with no other program in the database. Nothing offers it.
void cleanup(Installation& site);

} // namespace korvane
