/*
 * Supplies the rows for choosing establishments and reports, and puts an establishment on an open
 * report together with orders from several earlier ones. select_combined finds the source reports,
 * collects their orders marked cos, and hands the establishment and the report numbers to the open
 * report.
 */
#include "inspection_forms/combination/core/combination.h"

namespace korvane {
namespace {

std::unique_ptr<Rows> food_reports(Database& db, std::vector<Column> columns)
{
    return std::make_unique<QueryRows>(db, Selection{.from = "foodinsp", .order = "licennum, rowid"},
                                       std::move(columns));
}

/// While a report is being modified, only the reports before it count.
QStringList facility_report_numbers(Database& db, const OpenReport& open, const QString& estab)
{
    const InspectionHeader& header = open.report.current_insp;
    // The span of the sub-facility numbers limits how many reports are taken. Numbers 2 to 5 give
    // 4, even if one between them is unused; without sub-facilities it is 1.
    const int span = db.value<int>(
        "SELECT coalesce(max(facility_id) - min(facility_id), 0) + 1 FROM subfacility WHERE estab = ?", {estab});
    // For a new report the NOT lets every date through. For a modified one the pair comparison
    // keeps earlier dates and, on the same date, lower report numbers. The unary plus keeps SQLite
    // from using an index for that term.
    return db.texts("SELECT rptnumber FROM foodinsp WHERE licennum = ? AND +insptype IN ('1', '2', '4')"
                    " AND (NOT ? OR (+rptnumber <> ? AND (+inspdate, +rptnumber) < (?, ?)))"
                    " ORDER BY +inspdate DESC, sub_num DESC, +rptnumber DESC LIMIT ?",
                    {estab, open.modifying, header.rptnumber, header.inspdate, header.rptnumber, span});
}

std::vector<Order> complied_on_site(Database& db, const QStringList& reports)
{
    std::vector<Order> orders;
    for (const QString& number : reports) {
        std::ranges::move(
            db.all<Order>("SELECT * FROM food_det WHERE rptnumber = ? AND cos ORDER BY +order_num, rowid", {number}),
            std::back_inserter(orders));
    }
    return orders;
}

} // namespace

std::unique_ptr<Rows> inspected_establishments(Database& db)
{
    return food_reports(
        db,
        {{"Estab", "licennum", 8}, {"Name", "name", 30}, {"Sub-Facility Name", "sub_desc", 24}, {"City", "city", 18}});
}

std::unique_ptr<Rows> combinable_reports(Database& db)
{
    return food_reports(db, {{"", "''", 2},
                             {"Report Number", "rptnumber", 12},
                             {"Inspdate", "inspdate", 10},
                             {"Sub-Facility Name", "sub_desc", 50}});
}

void select_combined(OpenReport& open, const Establishment& licensed)
{
    Database& db = open.site.db();
    const QStringList sources = facility_report_numbers(db, open, licensed.estab);
    std::vector<Order> complied = complied_on_site(db, sources);

    // No sub-facility is given, so the report stands for the establishment as a whole.
    open.select({.establishment = licensed, .sources = sources});
    // The type is read after select, so a change made to it there decides whether the complied
    // orders are kept.
    const QString& type = open.header().insptype;
    if (type != InspectionType::construction && type != InspectionType::partial_no_orders)
        open.previous_cos = std::move(complied);
}

} // namespace korvane
