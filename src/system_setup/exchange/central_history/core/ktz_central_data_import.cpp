/*
 * Fills the header tables with reports picked from a dBASE history file. Each selection makes its
 * own pass over the file, keeps the rows that match its mark, dates and counties, and completes
 * them from the licence table. The result is a map by report number, whose entries are inserted
 * where the number is not yet held. All selections share one transaction.
 */
#include "system_setup/exchange/central_history/core/ktz_central_data_import.h"

#include "formats/dbf_reader.h"
#include "platform/paths.h"
#include "records/kind.h"

namespace korvane {
namespace {

constexpr char placeholder_number[] = "1111111111";

struct HistorySelection {
    KindId kind;
    QString field, value; ///< What marks a row of the kind.
    QStringList counties; ///< Any, if empty.
    int oldest, newest;   ///< In days before today.
};

// Both ends of a range count, so each spans 1095 days: 1152 - 58 + 1. A food report 58 days old is
// taken in county 02, but in county 09 only from 60 days on. The two food lists share no county.
std::vector<HistorySelection> selections()
{
    const QString most_counties =
        "02 03 05 07 10 13 18 19 20 22 23 24 26 27 28 30 32 33 42 43 44 47 48 50 54 56 58 60 66 70 71 72 74 75 78 86";
    return {
        {KindId::food, "ord_type", "F", most_counties.split(u' '), 1152, 58},
        {KindId::food, "ord_type", "F", {"09", "16", "38"}, 1154, 60},
        {KindId::mhrc, "system", "MHP", {}, 1150, 56},
    };
}

struct CentralReport {
    QString rptnumber, licennum, insptype;
    QDate inspdate;
    QString name, city, hazard, cnty_code;

    KORVANE_FIELDS(rptnumber, licennum, insptype, inspdate, name, city, hazard, cnty_code)
};

/// By report number; of several rows of one report, the first that qualifies.
std::map<QString, CentralReport> selected_reports(Installation& site, const HistorySelection& selection)
{
    DbfReader lic_insp(path_below(site.tables_folder(), {"lic_insp.dbf"}));
    const int rptnumber = lic_insp.field("rptnumber"), estab_no = lic_insp.field("estab_no"),
              insp_date = lic_insp.field("insp_date"), insptype = lic_insp.field("insptype"),
              kind_mark = lic_insp.field(selection.field);
    const Table& headers = table(kind(selection.kind).header_table);
    const QDate first = site.today().addDays(-selection.oldest), last = site.today().addDays(-selection.newest);
    Query licence =
        site.db().prepare("SELECT name, city, hazard, cnty_code FROM licenz WHERE estab = ? AND hazard <> ''");

    std::map<QString, CentralReport> reports;
    while (lic_insp.next()) {
        // Number and type are fitted to the header table's fields first, so the checks below and
        // the search for held reports see the values that are inserted. The licence number is
        // padded to seven digits for the lookup: "12345" becomes "0012345".
        CentralReport report{
            .rptnumber = headers.field("rptnumber").fitted(lic_insp.value(rptnumber)).toString(),
            .licennum = lic_insp.value(estab_no).toString().trimmed().rightJustified(7, u'0'),
            .insptype = headers.field("insptype").fitted(lic_insp.value(insptype)).toString(),
            .inspdate = lic_insp.value(insp_date).toDate(),
        };
        // A row without a date fails here too, as a null QDate sorts before every valid one.
        const bool wanted = lic_insp.value(kind_mark).toString() == selection.value && report.inspdate >= first &&
                            report.inspdate <= last && !report.insptype.isEmpty() && !report.rptnumber.isEmpty() &&
                            report.rptnumber != placeholder_number;
        // The licence is looked up only for rows that pass. One that is missing, or has no hazard,
        // drops the report.
        if (!wanted || !licence.bind({report.licennum}).next())
            continue;
        licence.read(report.fields());
        // The county comes from the licence, not from the history row, so it can be tested only
        // now.
        if (selection.counties.isEmpty() || selection.counties.contains(report.cnty_code))
            reports.try_emplace(report.rptnumber, report);
    }
    return reports;
}

} // namespace

void ktz_central_data_import(Installation& site)
{
    Database& db = site.db();
    db.transaction([&] {
        for (const HistorySelection& selection : selections()) {
            const QString& headers = kind(selection.kind).header_table;
            for (const auto& [number, report] : selected_reports(site, selection)) {
                // Also finds what an earlier selection has just inserted, as both food selections
                // write to the same table.
                if (!db.exists("SELECT 1 FROM " + headers + " WHERE rptnumber = ?", {number}))
                    db.insert(headers, report);
            }
        }
    });
}

} // namespace korvane
