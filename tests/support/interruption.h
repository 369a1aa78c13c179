#pragma once

#include "database/database.h"
#include "support/failing_disk.h"

namespace korvane::test {

/// Runs `action` again and again while the disk fills up later and later among the database's writes, until it gets
/// through. Each failure must be a Failure and leave every table as it was; so must the files as they lay at that
/// moment, which is what a killed program would leave behind. Then a real process runs it and is killed at many moments
/// of it, and each time what it leaves must pass the same test, and a run that follows must leave no temporary file.
void expect_all_or_nothing(Database& db, const std::function<void()>& action);

/// Kills a real process that runs `action` at many moments of it; each time the run that follows must leave no
/// temporary file below `folder`.
void expect_next_run_clears_up(const QString& folder, const std::function<void()>& action);

/// Kills a real process that runs `action` at many moments of it, and runs `after_each` here after each kill.
void cut_off_at_many_moments(const std::function<void()>& action, const std::function<void()>& after_each);

/// Runs `action` in a real process that ends at once, as a program cut off there would, when `disk` is about to give a
/// file a name for which `cut_here` is true. Says whether it ended so.
bool cut_off_before_naming(FailingDisk& disk, const std::function<bool(const QString& to)>& cut_here,
                           const std::function<void()>& action);

/// As cut_off_before_naming(), when `disk` is about to remove a file for which `cut_here` is true.
bool cut_off_before_removing(FailingDisk& disk, const std::function<bool(const QString& path)>& cut_here,
                             const std::function<void()>& action);

/// Runs `action` in a real process that ends at once, as a program cut off there would, before the `step`th (from 0)
/// of `disk`'s flushes, renames and removals. Says whether it ended so; false if the action got through before then.
bool cut_off_at_step(FailingDisk& disk, int step, const std::function<void()>& action);
/// Runs `action` cut off by cut_off_at_step() before its first step, then before its second, and so on until one run
/// gets through; runs `after_each` here after each cut, with the number of steps that the run got through.
void cut_off_at_each_step(FailingDisk& disk, const std::function<void()>& action,
                          const std::function<void(int steps)>& after_each);

} // namespace korvane::test
