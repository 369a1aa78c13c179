#pragma once

#include "records/activity.h"

#include <QMap>

namespace korvane {

/// The reply that selects every inspector for the calendar print.
inline constexpr char all_records[] = "All Records";

/// The inspector's note on a day's other activities; empty if there is none.
QString calendar_note(Database& db, QDate date);
/// A day never gets a second row.
void store_calendar_note(Database& db, QDate date, const QString& activity);
/// The notes of the days from `first` to `last` that are not blank.
QMap<QDate, QString> calendar_notes(Database& db, QDate first, QDate last);

/// The reports of these days whose inspector ID agrees with `reply` over the length of the shorter of the two.
std::vector<Activity> calendar_selection(Database& db, QDate first, QDate last, const QString& reply);

} // namespace korvane
