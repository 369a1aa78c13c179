/*
 * Builds calendar appointments for inspections and hands them to the desktop's calendar program. A
 * scheduled visit starts from an establishment and a follow-up from a report header; both run
 * through the same template, which fills in place, times and text. add_to_calendar() then checks
 * the times and the calendar program, writes the appointment to a file of its own and opens that
 * file. The outcome reaches the user through a callback.
 */
#include "estab_directory/appointments/core/appointments.h"

#include "platform/paths.h"

#include <QDir>
#include <QUuid>

namespace korvane {
namespace {

// 4320 minutes, so the reminder comes three days ahead.
constexpr int reminder_minutes = 3 * 24 * 60;
// Counted in whole days, and a file goes only once it is older than this: one written on the 1st
// stays through the 8th and can be removed from the 9th.
constexpr int days_files_are_kept = 7;

/// An Establishment or an InspectionHeader.
template <class Place>
Appointment appointment_at(const Place& place, const QString& subject, const QStringList& details, const Visit& visit)
{
    // A time that the day does not have, as when the clocks go forward, is no moment at all.
    const auto moment = [&](QTime time) {
        // Drops the seconds, so 9:30:10 and 9:30:50 become the same moment, which
        // add_to_calendar() refuses as an empty span.
        const QTime wanted(time.hour(), time.minute());
        const QDateTime at(visit.day, wanted);
        // A missing time fails here as well: QDateTime takes midnight in its place, which does not
        // equal the invalid time asked for.
        return at.time() == wanted ? at : QDateTime();
    };
    const QString name = place.name.trimmed();
    const QString city = place.city.trimmed();
    const QString address = QStringList{name, place.addr1.trimmed(), city}.join(", ");
    return {.subject = subject,
            .location = name + ", " + city,
            .body = (QStringList{address} + details + QStringList{"", visit.outlooknotes.trimmed()}).join(u'\n'),
            .start = moment(visit.begin),
            .end = moment(visit.end),
            .reminder_minutes = reminder_minutes,
            .importance = Importance::high,
            .busy_status = BusyStatus::out_of_office,
            .category = "10"};
}

// Works for both kinds of place, since they share these field names. Empty labels leave the bare
// names.
template <class Place>
QStringList owner_lines(const Place& place, const QString& corporation_label, const QString& owner_label)
{
    return {corporation_label + place.o_corp.trimmed(),
            owner_label + place.ofname.trimmed() + u' ' + place.olname.trimmed(), "Phone: " + place.fone};
}

/// The calendar program reads the file whenever it gets to it, so each appointment has its own, which stays a while.
QString write_calendar_file(Installation& site, const Appointment& appointment)
{
    const QString folder = path_below(site.folder(), {"appointments"});
    make_folder(folder);
    const QDateTime now = site.clock().now();
    // Old files are cleared only when a new appointment is written; there is no other cleanup
    // here.
    for (const QFileInfo& file : QDir(folder).entryInfoList({"*.ics"}, QDir::Files)) {
        // The age comes from the date at the start of the file name, not from the file system. A
        // name without such a date gives an invalid date, for which daysTo() returns 0, so that
        // file stays.
        if (QDate::fromString(file.fileName().left(10), Qt::ISODate).daysTo(now.date()) > days_files_are_kept)
            QFile::remove(file.filePath());
    }

    // The leading ISO date is what the cleanup above reads, so the two must change together. The
    // UUID keeps appointments of the same day apart.
    const QString path = path_below(
        folder, {now.date().toString(Qt::ISODate) + u'_' + QUuid::createUuid().toString(QUuid::Id128) + ".ics"});
    write_file(site.disk(), path, to_icalendar(appointment, now));
    return path;
}

} // namespace

// The licensed directory lists the owner without labels. The two blank lines, with the one that
// appointment_at() adds, set the notes three lines apart.
Appointment scheduled_inspection(const Establishment& establishment, Directory directory, const Visit& visit)
{
    const QStringList owner = directory == Directory::licensed
                                  ? owner_lines(establishment, {}, {})
                                  : owner_lines(establishment, "Corporation Name:", "Owner Name: ");
    return appointment_at(establishment, "Scheduled Inspection", owner + QStringList{"", ""}, visit);
}

// Food reports add their three priority counts and lodging reports a score; other kinds give only
// the owner lines.
Appointment follow_up_inspection(const Kind& kind, const InspectionHeader& header, const Visit& visit)
{
    QStringList details = owner_lines(header, "Corporation Name: ", "Owner Name: ");
    if (kind.is(KindId::food)) {
        details << "" << QString("Previous Priority 1: %1").arg(header.tier1)
                << QString("Previous Priority 2: %1").arg(header.tier2)
                << QString("Previous Priority 3: %1").arg(header.tiernon);
    } else if (kind.is(KindId::lodging)) {
        // The header holds points deducted: 12 deductions show as a score of 88.
        details << "" << QString("Previous Inspection Score: %1").arg(100 - header.score);
    }
    return appointment_at(header, "Follow-up Inspection", details, visit);
}

// Both checks come before the file is written, so a refused appointment leaves nothing behind.
void add_to_calendar(Installation& site, const Appointment& appointment)
{
    Prompts& user = site.prompts();
    // Equal times are refused too, so an appointment lasts at least a minute.
    if (!appointment.start.isValid() || !appointment.end.isValid() || appointment.start >= appointment.end)
        return user.message("Invalid start time or endtime for this appointment", "Data Entry", Severity::warning);

    // An empty setting skips the check, and the file is opened whatever is running.
    const QString& process = site.settings().calendar_process;
    if (!process.isEmpty() && !site.desktop().is_running(process))
        return user.message("You must have Microsoft Outlook accessible before you can add Calendar data.",
                            "Outlook Access");

    const QString file = write_calendar_file(site, appointment);
    // The callback holds its own copy of the path, so it does not depend on this call's variables.
    // The prompts are held by reference and must still exist when the answer comes.
    site.desktop().open_document(file, [&user, file](bool taken) {
        if (taken)
            return user.notice("Calendar entry was successful...");
        user.message("No calendar program took the appointment. It is kept in the file\n" +
                         QDir::toNativeSeparators(file) + "\nfrom which it can be opened by hand.",
                     "Outlook Access", Severity::warning);
    });
}

} // namespace korvane
