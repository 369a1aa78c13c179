/*
 * Lays out the printed inspection calendar. The reports and notes of the period are read first;
 * one pass over the reports then makes a section for each day, with its rows and its note, and a
 * total closes the document. The days come from the reports, and the notes are only looked up for
 * them.
 */
#include "app_shell/layouts/calendar_activity.h"

#include "app_shell/core/calendar.h"
#include "printing/listing.h"
#include "records/inspection.h"
#include "records/text.h"

namespace korvane {
namespace {

Band columns(const QStringList& texts, const TextStyle& style)
{
    static constexpr qreal shares[] = {11, 20, 11, 13, 9, 31, 15};
    Band band{.padding = 2};
    // The number of cells already in the band picks the share: the first text gets 11, the sixth,
    // the name, gets 31. There are seven shares, so more than seven texts would read past the
    // array.
    for (const QString& text : texts)
        band.cells.push_back({text, shares[band.cells.size()], style});
    return band;
}

Band column_headings()
{
    Band heading =
        columns({"Date", "Inspection", "Type", "Report", "Number", "Name", "City"}, print_style::column_heading);
    heading.fill = print_style::tint;
    return heading;
}

Band report_band(const Activity& report)
{
    return columns({date_text(report.inspdate), report.exp_1, inspection_type_word(report.insptype), report.rptnumber(),
                    report.licennum, join_filled({report.name, report.sub_desc}, " - "), report.city},
                   print_style::small);
}

Band note_band(const QString& note)
{
    return {.cells = {{.text = note, .style = print_style::small, .label = "Other Daily Activities"}},
            .fill = print_style::stripe,
            .space_before = 2};
}

} // namespace

Document calendar_activity(Installation& site, QDate first, QDate last, const QString& reply)
{
    const std::vector<Activity> reports = calendar_selection(site.db(), first, last, reply);
    const QMap<QDate, QString> notes = calendar_notes(site.db(), first, last);
    // An empty reply selects every report in calendar_selection(), so the heading says the same.
    const QString inspector = reply.isEmpty() || reply.startsWith(all_records) ? all_records : "Inspector ID: " + reply;

    Pager pager =
        report_pager(site, {"Inspection Calendar", {date_text(first) + " thru " + date_text(last), inspector}});
    pager.begin_group({column_headings()});
    // The inner loop moves the iterator on, so the outer one has no step. Reports must come
    // grouped by date: 3, 3, 5 May gives two sections, but 3, 5, 3 would give three.
    for (auto report = reports.begin(); report != reports.end();) {
        const QDate day = report->inspdate;
        pager.add(section_band(QLocale().toString(day, QLocale::LongFormat)));
        for (; report != reports.end() && report->inspdate == day; ++report)
            pager.add(report_band(*report));
        if (notes.contains(day))
            pager.add(note_band(notes[day]));
    }
    pager.end_group();
    pager.add(total_band(QString("Total inspections: %L1").arg(reports.size())));
    return std::move(pager).finish();
}

} // namespace korvane
