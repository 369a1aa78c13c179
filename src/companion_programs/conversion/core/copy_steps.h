#pragma once

#include "database/database.h"
#include "platform/settings.h"

namespace korvane {

/// Told the text of the status line at each step, and again now and then during a long one.
using StatusLine = std::function<void(const QString&)>;

/// Copies the previous generation's database in `old_folder` into `db`, all of it or nothing. Every table and field is
/// checked before the first row is copied. Throws a Failure that names the cause.
void copy_old_database(Database& db, const QString& old_folder, const Settings& settings, QDate today,
                       const StatusLine& status);

} // namespace korvane
