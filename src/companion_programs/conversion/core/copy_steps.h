#pragma once

#include "companion_programs/conversion/core/shared_numbers.h"
#include "database/database.h"
#include "platform/settings.h"

namespace korvane {

/// Told the text of the status line at each step, and again now and then during a long one.
using StatusLine = std::function<void(const QString&)>;

/// Told, inside the conversion's transaction and before its commit, what became of the shared numbers.
using BeforeCommit = std::function<void(const SeparatedReports&)>;

/// Copies the previous generation's database in `old_folder` into `db`, all of it or nothing. Every table and field is
/// checked before the first row is copied. Old reports of a kind that share a number are given numbers of their own,
/// and the result tells of them. Throws a Failure that names the cause.
SeparatedReports copy_old_database(Database& db, const QString& old_folder, const Settings& settings, QDate today,
                                   const StatusLine& status, const BeforeCommit& before_commit = {});

} // namespace korvane
