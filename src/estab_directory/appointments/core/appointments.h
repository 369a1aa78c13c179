#pragma once

#include "formats/appointment.h"
#include "records/establishment.h"
#include "records/inspection.h"
#include "records/installation.h"

namespace korvane {

/// When the inspector plans to come. It begins and ends on one day; seconds do not count. An appointment at a time
/// that the day does not have, as when the clocks go forward, has no start or no end, and is refused as one that ends
/// before it starts.
struct Visit {
    QDate day;
    QTime begin, end;
    QString outlooknotes;
};

Appointment scheduled_inspection(const Establishment& establishment, Directory directory, const Visit& visit);
/// `header` is that of the report just saved, with its priority counts or deductions.
Appointment follow_up_inspection(const Kind& kind, const InspectionHeader& header, const Visit& visit);

/// Hands the appointment to the calendar program, and says once it has taken it. If none takes it, the user learns
/// where its file lies; if none may, why not.
void add_to_calendar(Installation& site, const Appointment& appointment);

} // namespace korvane
