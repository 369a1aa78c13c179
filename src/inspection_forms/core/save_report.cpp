/*
 * Writes a finished report to its tables inside one transaction. The header goes first, because it
 * decides whether the number may be used at all; the rows that hang on the number are then
 * replaced as a whole. A new report ends by using up its number.
 */
#include "inspection_forms/core/save_report.h"

#include "platform/failure.h"
#include "records/report_numbers.h"

namespace korvane {
namespace {

const QString of_report = "rptnumber = ?";

/// Also for a new report: a deleted one of the same number may have left rows behind.
template <Record R>
void replace_rows(Database& db, const QString& table, const QString& rptnumber, const std::vector<R>& rows)
{
    // Deleting first also drops rows that were taken out of the report since it was last saved.
    // With no rows given, the table just loses those of this number.
    db.execute("DELETE FROM " + table + " WHERE " + of_report, {rptnumber});
    for (const R& row : rows)
        db.insert(table, row);
}

void save_header(Database& db, const FinalReport& report, bool modifying)
{
    const InspectionHeader& header = report.current_insp_final;
    const QString& table = report.kind->header_table;
    // A modification whose header is no longer stored is inserted like a new one. A new report
    // never overwrites a stored header: it throws here, before the other tables are touched.
    if (!db.exists("SELECT 1 FROM " + table + " WHERE " + of_report, {header.rptnumber}))
        db.insert(table, header);
    else if (modifying)
        db.update(table, header, of_report, {header.rptnumber});
    else
        throw Failure(QString("Another report has been saved under the number %1 meanwhile.").arg(header.rptnumber));
}

std::vector<Order> stored_orders(const FinalReport& report)
{
    // The order of insertion is cleared, past, current. A plan review leaves out the cleared ones.
    std::vector<Order> orders = report.kind->is_plan_review ? std::vector<Order>() : report.past_orders_cleared;
    orders.insert(orders.end(), report.past_orders_final.begin(), report.past_orders_final.end());
    orders.insert(orders.end(), report.current_orders_final.begin(), report.current_orders_final.end());
    return orders;
}

void save_cfp_form(Database& db, CfpRecord form, bool modifying)
{
    // The stored mark has to be read before the row is written, since it takes precedence over the
    // one in the form. Without a stored row, or for a new report, the form goes in with its own
    // mark.
    const auto sent = db.first<bool>("SELECT trans FROM fei_report WHERE " + of_report, {form.rptnumber});
    if (modifying && sent) {
        form.trans = *sent;
        db.update("fei_report", form, of_report, {form.rptnumber});
    } else {
        replace_rows(db, "fei_report", form.rptnumber, std::vector{form});
    }
}

} // namespace

void save_report(Database& db, const FinalReport& report, bool modifying)
{
    const Kind& kind = *report.kind;
    const InspectionHeader& header = report.current_insp_final;
    db.transaction([&] {
        save_header(db, report, modifying);
        if (!kind.is_plan_review) {
            db.update("licenz", {{"resp_perso", header.resp_perso}, {"person_tit", header.person_tit}}, "estab = ?",
                      {header.licennum});
        }
        replace_rows(db, kind.order_table, header.rptnumber, stored_orders(report));
        if (kind.is(KindId::food)) {
            replace_rows(db, "food_san", header.rptnumber, report.current_food_san_final);
            replace_rows(db, "foodtemp", header.rptnumber, report.current_foodtemp_final);
        }
        if (report.fei_report)
            save_cfp_form(db, *report.fei_report, modifying);
        if (kind.is(KindId::pool)) {
            replace_rows(db, "swpldata", header.rptnumber, report.temp_pool_data_final);
            replace_rows(db, "pool_cpo", header.rptnumber, std::vector{report.pool_cpo_final});
        }
        if (!modifying)
            store_report_number(db, kind, header.rptnumber);
    });
}

} // namespace korvane
