#pragma once

#include "estab_directory/appointments/core/appointments.h"
#include "widgets/screen.h"

namespace korvane {

/// Day, times and notes of a visit, and the button that puts it into the calendar. The page has no margins.
class AppointmentPanel : public Page {
public:
    /// `describe` is scheduled_inspection() or follow_up_inspection() for the establishment in hand.
    AppointmentPanel(Installation& site, const std::function<Appointment(const Visit&)>& describe);
};

/// The Schedule Inspection dialog of the directory.
class Outlook : public Dialog {
public:
    Outlook(Installation& site, QWidget* parent, Directory directory, const Establishment& establishment);
};

} // namespace korvane
