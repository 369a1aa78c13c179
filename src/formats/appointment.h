#pragma once

#include <QDateTime>
#include <QString>

namespace korvane {

enum class Importance { low, normal, high };
enum class BusyStatus { free, tentative, busy, out_of_office };

/// An entry for the user's calendar program.
struct Appointment {
    QString subject;
    QString location;
    QString body;
    QDateTime start;
    QDateTime end;
    int reminder_minutes = 0; ///< Before the start; 0 is no reminder.
    Importance importance = Importance::normal;
    BusyStatus busy_status = BusyStatus::busy;
    QString category;
};

/// The content of an .ics file that adds `appointment`, made at `now`, to a calendar and invites nobody. Each call
/// gives it a new identity, so that no entry replaces another.
QByteArray to_icalendar(const Appointment& appointment, const QDateTime& now);

} // namespace korvane
