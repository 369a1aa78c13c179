/*
 * Reads an establishment's reports from the header table of the given kind; `selected` is not
 * among the fields read, so none starts out ticked.
 */
#include "report_programs/batch_print/core/batch.h"

namespace korvane {

std::vector<BatchReport> batch_reports(Database& db, const Kind& kind, const QString& estab)
{
    // The unary plus keeps SQLite from using an index on inspdate for the sort. Within a day the
    // higher rowid comes first.
    return db.all<BatchReport>("SELECT rowid, rptnumber, inspdate, sub_desc FROM " + kind.header_table +
                                   " WHERE licennum = ? ORDER BY +inspdate DESC, rowid DESC",
                               {estab});
}

} // namespace korvane
