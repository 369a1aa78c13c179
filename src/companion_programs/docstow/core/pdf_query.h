#pragma once

#include "companion_programs/docstow/core/pdf_archive.h"
#include "database/rows.h"

namespace korvane {

/// The files of the licences that a license_query() selects.
struct PdfQueryResult {
    std::vector<qint64> files;     ///< By establishment number.
    QHash<QString, QString> names; ///< Of the establishments, by their number in capitals.
};

/// Of `year`, which is blank for all years, only the third and fourth characters count.
PdfQueryResult all_pdf_files_query(Database& db, const PdfArchive& archive, const Selection& licences,
                                   const QString& year);
/// The result as it is printed: by county, city and establishment number.
ValueRows pdf_report(const PdfArchive& archive, const PdfQueryResult& result);

/// Every licence, by county code and name.
std::unique_ptr<Rows> all_licences(Database& db);

} // namespace korvane
