/*
 * Turns an appointment into the text of an iCalendar file by means of libical. The event, its
 * reminder and their properties are built one by one, and each belongs to its parent once it is
 * added, so freeing the calendar in to_icalendar() frees them all. Texts pass through
 * calendar_text() before libical sees them, as it takes strings that end at a NUL.
 */
#include "formats/appointment.h"

#include <QUuid>
#include <libical/ical.h>
#include <memory>

namespace korvane {
namespace {

icaltimetype in_utc(const QDateTime& time)
{
    // Seconds since the epoch do not depend on the time zone of `time`: 09:00 at UTC+2 is written
    // as 07:00 UTC. Fractions of a second are dropped.
    return icaltime_from_timet_with_zone(time.toSecsSinceEpoch(), /*is_date=*/0, icaltimezone_get_utc_timezone());
}

/// `text` as a calendar's TEXT value can hold it: lines end in a line feed alone, and every other control character,
/// which TEXT may not hold and which would cut the text at a NUL, becomes the replacement character, so that what
/// follows it is kept and the gap is seen.
QByteArray calendar_text(QString text)
{
    // The pair is replaced first; otherwise its carriage return would become a second line feed.
    text.replace("\r\n", "\n").replace(u'\r', u'\n');
    for (QChar& unit : text) {
        const char16_t code = unit.unicode();
        // A tab is kept too. The second range is DEL and the control characters from 0x80 to 0x9F.
        if ((code < 0x20 && code != u'\n' && code != u'\t') || (code >= 0x7F && code <= 0x9F))
            unit = QChar::ReplacementCharacter;
    }
    return text.toUtf8();
}

int priority(Importance importance)
{
    // In iCalendar 1 is the most urgent and 9 the least.
    return importance == Importance::high ? 1 : importance == Importance::normal ? 5 : 9;
}

/// The standard knows only free and busy; this extension is how calendar programs tell the rest.
icalproperty* new_busy_status(BusyStatus status)
{
    // Indexed by the value of BusyStatus, so the words must keep the order of the enum:
    // out_of_office is 3 and gives "OOF".
    constexpr const char* words[] = {"FREE", "TENTATIVE", "BUSY", "OOF"};
    icalproperty* property = icalproperty_new_x(words[int(status)]);
    icalproperty_set_x_name(property, "X-MICROSOFT-CDO-BUSYSTATUS");
    return property;
}

icalcomponent* new_reminder(const Appointment& appointment)
{
    icalcomponent* alarm = icalcomponent_new_valarm();
    icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    // A display alarm must have a description, so it gets one even if the subject is empty.
    icalcomponent_add_property(alarm, icalproperty_new_description(calendar_text(appointment.subject).constData()));
    // In seconds, and negative for a time before the start: 15 minutes become -900.
    icalcomponent_add_property(alarm,
                               icalproperty_new_trigger(icaltriggertype_from_int(-60 * appointment.reminder_minutes)));
    return alarm;
}

icalcomponent* new_event(const Appointment& appointment, const QDateTime& now)
{
    icalcomponent* event = icalcomponent_new_vevent();
    const auto add = [event](icalproperty* property) { icalcomponent_add_property(event, property); };
    const auto add_text = [&add](icalproperty* (*make)(const char*), const QString& text) {
        // An empty text adds no property at all. The converted bytes live until the end of the
        // statement, and libical copies them.
        if (!text.isEmpty())
            add(make(calendar_text(text).constData()));
    };

    add_text(icalproperty_new_uid, QUuid::createUuid().toString(QUuid::WithoutBraces));
    add(icalproperty_new_dtstamp(in_utc(now)));
    add_text(icalproperty_new_summary, appointment.subject);
    add_text(icalproperty_new_location, appointment.location);
    add_text(icalproperty_new_description, appointment.body);
    add(icalproperty_new_dtstart(in_utc(appointment.start)));
    add(icalproperty_new_dtend(in_utc(appointment.end)));
    add(icalproperty_new_priority(priority(appointment.importance)));
    // Tentative and out of office block the time just as busy does.
    const bool is_free = appointment.busy_status == BusyStatus::free;
    add(icalproperty_new_transp(is_free ? ICAL_TRANSP_TRANSPARENT : ICAL_TRANSP_OPAQUE));
    add(new_busy_status(appointment.busy_status));
    add_text(icalproperty_new_categories, appointment.category);
    if (appointment.reminder_minutes > 0)
        icalcomponent_add_component(event, new_reminder(appointment));
    return event;
}

} // namespace

QByteArray to_icalendar(const Appointment& appointment, const QDateTime& now)
{
    const std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)> calendar(icalcomponent_new_vcalendar(),
                                                                                 icalcomponent_free);
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Korvane//Inspections//EN"));
    icalcomponent_add_component(calendar.get(), new_event(appointment, now));

    // This variant hands the buffer to the caller, who must free it with libical's own function.
    // The return statement copies the text before that happens.
    const std::unique_ptr<char, decltype(&icalmemory_free_buffer)> text(icalcomponent_as_ical_string_r(calendar.get()),
                                                                        icalmemory_free_buffer);
    return text.get();
}

} // namespace korvane
