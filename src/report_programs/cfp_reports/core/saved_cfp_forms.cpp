/*
 * Reads the saved CFP forms from `fei_report`: as rows to browse, singly by rowid, or together by
 * report number.
 */
#include "report_programs/cfp_reports/core/saved_cfp_forms.h"

namespace korvane {

std::unique_ptr<Rows> saved_cfp_forms(Database& db)
{
    // Forms of the same date are settled by rowid, the higher one first.
    return std::make_unique<QueryRows>(db, Selection{.from = "fei_report", .order = "insp_date DESC, rowid DESC"},
                                       std::vector{sortable("Name", "name", 30), sortable("City", "city", 25),
                                                   Column{"Inspection Date", "insp_date"}});
}

CfpRecord saved_cfp_form(Database& db, qint64 key)
{
    return db.value<CfpRecord>("SELECT * FROM fei_report WHERE rowid = ?", {key});
}

std::vector<CfpRecord> cfp_forms_of_report(Database& db, const QString& rptnumber)
{
    // No match gives an empty vector, and several forms come in the order of their rowids.
    return db.all<CfpRecord>("SELECT * FROM fei_report WHERE rptnumber = ? ORDER BY rowid", {rptnumber});
}

} // namespace korvane
