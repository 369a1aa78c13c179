/*
 * Times a food inspection from the chooser through the order form to the preview and the saving of
 * a report with 30 orders. `Inspecting` prepares the database once and builds an equal report
 * whenever a round needs a new one. The two saving cases build, print and then close a report, in
 * that order, and time only the closing. They differ in whether the report still matches its print
 * when it is closed.
 */
#include "benchmark/harness.h"
#include "cfp_form/core/cfp_calculation.h"
#include "cfp_form/core/cfp_items.h"
#include "inspection_forms/core/orders.h"
#include "inspection_forms/ui/inspections.h"
#include "inspection_forms/ui/orderform.h"
#include "printing/my_preview.h"
#include "report_programs/inspection_report/ui/report_preview.h"

#include <QApplication>

namespace korvane::bench {
namespace {

/// The large installation with every establishment in the profile.
struct Inspecting : LargeInstallation {
    Inspecting() : LargeInstallation(write)
    {
        // Emptied first, since the insert adds a row for every establishment and would list those
        // already selected twice.
        db().execute("DELETE FROM selected_estab");
        db().execute("INSERT INTO selected_estab (estab, selected) SELECT estab, 1 FROM licenz");
    }

    InspectionStart start() { return new_report(*this, food, InspectionType::full, today(), {10, 0}).value(); }

    /// The establishment with the most food orders among those without sub-facilities.
    QString busiest()
    {
        // EXCEPT takes out each establishment that has a row in `subfacility`, however many orders
        // it has: with 40 orders at a place with sub-facilities and 35 at one without, the second
        // is chosen.
        return db().value<QString>("SELECT e_num FROM food_det WHERE e_num IN (SELECT estab FROM licenz EXCEPT"
                                   " SELECT estab FROM subfacility) GROUP BY e_num ORDER BY count(*) DESC");
    }

    /// Each round's the same: those of earlier rounds are taken away again, since the next report would carry their
    /// orders forward.
    std::unique_ptr<OpenReport> report_of_30_orders()
    {
        // `std::exchange` empties the member while the loop runs over the old numbers, so each
        // report is deleted once. On the first call the list is empty and nothing is deleted.
        for (const QString& rptnumber : std::exchange(started_, {})) {
            for (const char* table : {"foodinsp", "food_det", "fei_report", "food_san", "foodtemp"})
                db().execute(QString("DELETE FROM ") + table + " WHERE rptnumber = ?", {rptnumber});
        }
        auto open = std::make_unique<OpenReport>(*this, start());
        // Noted before any order is issued, so that the next call can delete the report even if a
        // later step here throws.
        started_.push_back(open->header().rptnumber);
        open->select({find_establishment(db(), Directory::licensed, estab).value()});
        for (const CatalogueOrder& order : load_catalogue(db(), food)) {
            // The limit is on the orders in the report, not on the catalogue entries tried, so
            // orders that it already holds count towards the 30. A shorter catalogue may leave the
            // report with fewer.
            if (open->report.current_orders.size() < 30)
                issue_order(open->report, order, {today()}, "Seen in the kitchen and in the walk-in cooler.");
        }
        return open;
    }

    /// Prints as the screen does, without the preview: through the CFP form, where every item that it wants is IN.
    static void print(OpenReport& open)
    {
        if (open.site.setup().fei_form) {
            CfpRecord& form = open.report.fei_report.emplace(current_cfp_form(open.report));
            for (const JudgedItem& item : judged_items()) {
                // Only unmarked items are filled in. An item to which `current_cfp_form` gave
                // another status keeps it.
                if (item.required && form.item(item.number).status == CfpStatus::unmarked)
                    form.item(item.number).status = CfpStatus::in;
            }
        }
        // One final report serves both the document and the record of the printing, so the two
        // cannot differ.
        const FinalReport report = open.final_for_printing();
        open.printed(report, report_document(open.site, report));
    }

    const Kind& food = kind(KindId::food);
    // Set after the base class is constructed, which `db()` needs, and before the constructor's
    // body runs. That is early enough, because `busiest()` does not read the table that the body
    // refills.
    QString estab = busiest();

private:
    QStringList started_;
};

} // namespace

KORVANE_BENCHMARK(inspection_chooser_opens)
{
    Inspecting site;
    measure(state, {[&] {
                Inspections screen(site, site.food);
                show_painted(screen);
            }});
}

KORVANE_BENCHMARK(inspection_screen_opens, .ms = 300)
{
    Inspecting site;
    measure(state, {[&] {
                // `start()` is called inside the work, so the making of the new report is timed
                // together with the screen.
                OrderForm screen(site, site.start());
                show_painted(screen);
            }});
}

KORVANE_BENCHMARK(inspection_select_record, .ms = 30)
{
    Inspecting site;
    site.db().execute("DELETE FROM selected_estab WHERE estab < ?", {site.estab}); // the page starts on the first
    OrderForm screen(site, site.start());
    show_painted(screen);
    auto* select = screen.findChild<QAbstractButton*>("cmdSaveLEstab");
    measure(state, {[&] {
                select->click();
                // Runs the events that the click has queued, so that their handling is timed too.
                QApplication::processEvents();
            }});
}

KORVANE_BENCHMARK(inspection_preview_of_30_orders, .ms = 200)
{
    Inspecting site;
    // Built once for all rounds, since a preview does not close it. The final report and its
    // document are made anew in each round and are timed.
    const auto open = site.report_of_30_orders();
    measure(state, {[&] {
                MyPreview preview(site, nullptr, report_document(site, open->final_for_printing()),
                                  {.side_by_side = true});
                show_painted(preview);
            }});
}

KORVANE_BENCHMARK(inspection_save_of_30_orders, .ms = 50)
{
    Inspecting site;
    std::unique_ptr<OpenReport> open;
    measure(state, {.work = [&] { open->close([] { return false; }); },
                    .prepare =
                        [&] {
                            // The previous report is still held while its rows are deleted, and is
                            // destroyed only when the new one is assigned.
                            open = site.report_of_30_orders();
                            site.print(*open);
                        }});
}

// Both bounds apply: over a floor of 20 ms the ratio allows 40 ms, but over one of 30 ms the limit
// of 50 ms is reached before the ratio's 60.
KORVANE_BENCHMARK(inspection_save_with_a_pdf_rewrite_of_30_orders, .ms = 50, .ratio = 2)
{
    Inspecting site;
    std::unique_ptr<OpenReport> open;
    measure(state, {.work = [&] { open->close([] { return false; }); },
                    .floor = [&] { site.print(*open); }, // the print's PDF of the same report
                    .prepare =
                        [&] {
                            // Printed before its last order was added.
                            open = site.report_of_30_orders();
                            // A copy, not a reference, because `pop_back` destroys the element.
                            // With 30 orders the print shows 29 and the save then meets all 30, so
                            // the printed PDF no longer fits the report.
                            const Order last = open->report.current_orders.back();
                            open->report.current_orders.pop_back();
                            site.print(*open);
                            open->report.current_orders.push_back(last);
                        },
                    .rounds = 9}); // it waits for the disk several times, which varies much
}

} // namespace korvane::bench
