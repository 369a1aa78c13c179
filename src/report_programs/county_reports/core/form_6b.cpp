/*
 * Counts lodging inspections by score band, and bacteriological and nitrate samples by result, for
 * one county run. A single lambda serves all three lists, running one query per test and keeping
 * the lines in the order of the tests.
 */
#include "report_programs/county_reports/core/form_6b.h"

namespace korvane {

Forms6bAnd7 forms_6b_and_7(Database& db, const CountyRun& run)
{
    using Tests = std::initializer_list<std::pair<const char*, const char*>>;
    // Table, column and test are pasted into the SQL and must be constants; county and dates are
    // bound. A test containing OR would need its own parentheses, as it simply follows an AND.
    const auto counts = [&](const QString& table, const QString& estab, const QString& date, Tests tests) {
        const Condition where = in_county(run, "l.cnty_code") && in_period(run, date);
        std::vector<CountLine> lines;
        for (const auto& [caption, test] : tests) {
            const QString sql = QString("SELECT count(*) FROM %1 t JOIN licenz l ON l.estab = t.%2 WHERE %3 AND %4")
                                    .arg(table, estab, where.sql, test);
            lines.push_back({caption, db.value<int>(sql, where.arguments)});
        }
        return lines;
    };

    // The lists must stand in the order of the struct's members. A lodging report with 12
    // deductions scores 88 and falls in the band from 11 to 20, "Score 80 to 89". The test "1" is
    // true for every row. CAST makes the nitrate comparison numeric; a value below 1 appears only
    // in the first line.
    return {
        // `score` holds the deductions.
        counts("lodginsp", "licennum", "inspdate",
               {{"All lodging inspections", "1"},
                {"Score 90 to 100", "score BETWEEN 0 AND 10"},
                {"Score 80 to 89", "score BETWEEN 11 AND 20"},
                {"Score 70 to 79", "score BETWEEN 21 AND 30"},
                {"Score 60 to 69", "score BETWEEN 31 AND 40"},
                {"Score 0 to 59", "score BETWEEN 41 AND 100"}}),
        counts("h2oresults", "estab", "sample_date",
               {{"All bacteriological samples", "1"},
                {"Positive for total coliform", "total_coli"},
                {"Positive, with follow-up contact", "total_coli AND field_num GLOB 'F*'"}}),
        counts("nitrates", "estab", "sample_date",
               {{"All nitrate samples", "1"},
                {"From 1 to 10 mg/L", "CAST(nitrate AS REAL) BETWEEN 1 AND 10"},
                {"Above 10 mg/L", "CAST(nitrate AS REAL) > 10"}}),
    };
}

} // namespace korvane
