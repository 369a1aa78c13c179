#pragma once

#include "database/rows.h"
#include "records/inspection.h"

namespace korvane {

/// The rows of `fei_report`, newest first, in the columns name, city and inspection date.
std::unique_ptr<Rows> saved_cfp_forms(Database& db);
/// The form of a row of that list.
CfpRecord saved_cfp_form(Database& db, qint64 key);
/// One as a rule.
std::vector<CfpRecord> cfp_forms_of_report(Database& db, const QString& rptnumber);

} // namespace korvane
