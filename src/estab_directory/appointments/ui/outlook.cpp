/*
 * Provides the form for putting an inspection into the calendar, and a dialog around it for the
 * directory. The panel collects day, times and notes into a Visit and knows nothing of
 * establishments: a function given by its owner turns the Visit into an Appointment, which goes to
 * add_to_calendar().
 */
#include "estab_directory/appointments/ui/outlook.h"

#include "widgets/date_box.h"
#include "widgets/layouts.h"
#include "widgets/time_box.h"

#include <QPlainTextEdit>

namespace korvane {

AppointmentPanel::AppointmentPanel(Installation& site, const std::function<Appointment(const Visit&)>& describe)
    : Page(site)
{
    // One reading of the clock fills the day and both times. Start and end are therefore equal at
    // first, and the user has to change them before the appointment is accepted.
    const QDateTime now = site.clock().now();
    auto* day = new DateBox(now.date());
    day->set_required(true);
    auto* begin = new TimeBox(now.time());
    auto* end = new TimeBox(now.time());
    auto* notes = new QPlainTextEdit;
    notes->setTabChangesFocus(true);
    notes->setMinimumHeight(70);

    // Copies `describe` and the widget pointers, because the button outlives this constructor and
    // the reference passed in may be to a temporary, as it is in Outlook. The fields are read at
    // the click, not before.
    const auto add = [=, this] {
        add_to_calendar(this->site(), describe({day->date(), begin->time(), end->time(), notes->toPlainText()}));
    };
    setLayout(column({
        row({column({caption("Schedule Date", day), day}), column({caption("Start Time", begin), begin}),
             column({caption("End Time", end), end}), stretch}),
        caption("Notes", notes),
        {notes, 1},
        row({primary_button("&Add to Outlook Calendar", "calendar", add), stretch}),
    }));
}

Outlook::Outlook(Installation& site, QWidget* parent, Directory directory, const Establishment& establishment)
    : Dialog(site, parent, "outlook", "Schedule Inspection: " + establishment.name.trimmed())
{
    // Captures the establishment by value, so the appointment describes it as it was when the
    // dialog opened.
    const auto describe = [=](const Visit& visit) { return scheduled_inspection(establishment, directory, visit); };
    body()->addWidget(label("Schedule Inspection", Role::title));
    body()->addWidget(paragraph("Use this tool to schedule inspections in your Microsoft Outlook Calendar.  You must "
                                "have Outlook running to use this tool."));
    body()->addWidget(card(column({new AppointmentPanel(site, describe)})), 1);
    body()->addLayout(row({stretch, close_button()}));
    resize(520, 440);
}

} // namespace korvane
