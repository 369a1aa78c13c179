#pragma once

#include "database/database.h"
#include "records/kind.h"

// A report number is the inspector ID in four characters, the year of the last reset in two, and a sequence.

namespace korvane {

/// The ten records of `rept_num`: the last number used by each kind, then the five lettered series.
QStringList current_report_numbers(Database& db);

/// The next number that the kind does not hold yet, or nothing when the sequence has run past 9999. Stores nothing.
std::optional<QString> next_report_number(Database& db, const Kind& kind);
/// A number of the inspector and year of `number` whose sequence lies below the one that a reset starts from, so that
/// no counter reset in the way of this system gives it out, and that `is_held` does not refuse; nothing if all of them
/// are held. The counter also passes over every number that a kind's reports hold.
std::optional<QString> number_below_counter(const QString& number, const std::function<bool(const QString&)>& is_held);
/// What to tell the user when next_report_number() gives nothing.
QString report_numbers_exhausted_text(const Kind& kind);
/// Records the number of a new report as used.
void store_report_number(Database& db, const Kind& kind, const QString& rptnumber);

/// Starts all ten records again for this inspector and the year of `today`.
void reset_report_numbers(Database& db, const QString& insp_id, QDate today);
/// Whether the first record belongs to another year than that of `today`.
bool report_numbers_are_of_another_year(Database& db, QDate today);

/// An inspector ID as it stands in report numbers: padded with blanks to four characters.
QString report_number_prefix(const QString& insp_id);

} // namespace korvane
