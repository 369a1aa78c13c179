/*
 * Joins a selection of licences to the scanned PDF files and prepares the outcome for print.
 * all_pdf_files_query() walks the licences by number and gathers positions in the archive, and
 * pdf_report() turns these into rows, with the names that the query stored. all_licences() stands
 * apart from both: it supplies the sortable directory from the database alone.
 */
#include "companion_programs/docstow/core/pdf_query.h"

#include "records/text.h"

namespace korvane {

PdfQueryResult all_pdf_files_query(Database& db, const PdfArchive& archive, const Selection& licences,
                                   const QString& year)
{
    // "2015" becomes "15". A blank year leaves nothing to compare, and then each name passes the
    // test below.
    const QString year_digits = year.mid(2, 2).trimmed();
    const QString sql =
        QString("SELECT estab, name FROM %1 WHERE %2 ORDER BY estab").arg(licences.from, licences.where);

    PdfQueryResult result;
    for (Query rows = db.query(sql, licences.arguments); rows.next();) {
        const QString estab = rows.text(0).toUpper();
        // A number met again, in whatever letter case, is skipped: the first licence gives the
        // name, and the files are not listed twice.
        if (result.names.contains(estab))
            continue;
        result.names.insert(estab, rows.text(1));
        for (const qint64 file : archive.files_of(estab)) {
            // The year is looked for at the sixth character of the name: "A12341500001_77.pdf"
            // gives "1500001_77.pdf" here, which passes for "15".
            if (QStringView(archive.files()[file].full_name).mid(5).startsWith(year_digits))
                result.files.push_back(file);
        }
    }
    return result;
}

ValueRows pdf_report(const PdfArchive& archive, const PdfQueryResult& result)
{
    std::vector<QVariantList> rows;
    for (const qint64 index : result.files) {
        const PdfFile& file = archive.files()[index];
        // The names are stored under numbers in capitals, while a file name may hold small
        // letters.
        rows.push_back({proper_case(file.county), proper_case(file.city), file.estab(),
                        result.names.value(file.estab().toUpper()), file.rptnumber(), file.full_name});
    }
    // The sort is stable, so rows of the same county and city keep the order of the query, by
    // establishment number and then file name.
    std::ranges::stable_sort(rows, {},
                             [](const QVariantList& row) { return std::pair(row[0].toString(), row[1].toString()); });
    return {{{"County"}, {"City"}, {"Number", {}, 8}, {"Name", {}, 32}, {"Report", {}, 13}, {"File", {}, 26}},
            std::move(rows)};
}

std::unique_ptr<Rows> all_licences(Database& db)
{
    // rowid settles ties, so licences of the same county code and name keep a fixed order.
    return std::make_unique<QueryRows>(db, Selection{.from = "licenz", .order = "cnty_code, name, rowid"},
                                       std::vector<Column>{sortable("Estab", "estab", 8),
                                                           sortable("Name", "name", 26),
                                                           {"Addr1", "addr1", 22},
                                                           sortable("City", "city", 16),
                                                           sortable("County", "cnty_code", 4),
                                                           {"Phone", "fone", 12},
                                                           {"Corporation", "o_corp", 22},
                                                           sortable("Owner First Name", "ofname", 13),
                                                           sortable("Owner Last Name", "olname", 14),
                                                           sortable("CFM Name", "certi_person", 18),
                                                           sortable("CFM Expire Date", "cfm_date", 10)});
}

} // namespace korvane
