/*
 * Keeps the notes of the calendar table by day and picks the reports for a calendar print. Where a
 * date has several rows, the one with the lowest rowid counts, in the single read, the update and
 * the range read alike.
 */
#include "app_shell/core/calendar.h"

namespace korvane {

QString calendar_note(Database& db, QDate date)
{
    return db.value<QString>("SELECT activity FROM calendar WHERE date = ? ORDER BY rowid", {date});
}

void store_calendar_note(Database& db, QDate date, const QString& activity)
{
    db.transaction([&] {
        if (const auto rowid = db.first<qint64>("SELECT rowid FROM calendar WHERE date = ? ORDER BY rowid", {date}))
            db.update("calendar", {{"activity", activity}}, "rowid = ?", {*rowid});
        else
            db.insert("calendar", {{"date", date}, {"activity", activity}});
    });
}

QMap<QDate, QString> calendar_notes(Database& db, QDate first, QDate last)
{
    QMap<QDate, QString> notes;
    // With min() in the query, SQLite takes the bare column activity from the row that holds the
    // minimum.
    Query rows = db.query("SELECT date, activity, min(rowid) FROM calendar WHERE date BETWEEN ? AND ? GROUP BY date",
                          {first, last});
    while (rows.next()) {
        if (const QString note = rows.text(1).trimmed(); !note.isEmpty())
            notes.insert(rows.date(0), note);
    }
    return notes;
}

std::vector<Activity> calendar_selection(Database& db, QDate first, QDate last, const QString& reply)
{
    std::vector<Activity> reports = all_activity(db, first, last);
    if (!reply.startsWith(all_records)) {
        // A reply of "12" keeps every report number beginning with 12; an empty reply keeps them
        // all.
        const QString insp_id = reply.left(4);
        std::erase_if(reports, [&](const Activity& report) { return !report.rptnumber().startsWith(insp_id); });
    }
    return reports;
}

} // namespace korvane
