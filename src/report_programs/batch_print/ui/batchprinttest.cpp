/*
 * Shows an establishment's reports in one list for each kind and keeps the ticks in `batches_`,
 * which the lists and the printing share. An edited cell changes the BatchReport, and the list is
 * then reloaded from it.
 */
#include "report_programs/batch_print/ui/batchprinttest.h"

#include "report_programs/completed_inspections/ui/reprint.h"
#include "widgets/layouts.h"
#include "widgets/rows_view.h"

namespace korvane {

BatchPrintTest::BatchPrintTest(Installation& site, const QString& estab)
    : Screen(site, "batchprinttest", "Form1", "print")
{
    const auto list = [&](KindId id, const QString& caption) { return Item(batch_list(id, caption, estab), 1); };
    body()->addLayout(row({list(KindId::food, "Food & Beverage"), list(KindId::lodging, "Lodging")}), 1);
    body()->addLayout(row({list(KindId::mhrc, "Mobile Home Park/RCA"), list(KindId::pool, "Swimming Pools"),
                           list(KindId::youth, "Youth Camps")}),
                      1);
    body()->addLayout(
        row({icon_button("print", "Print all selected reports", [this] { batchprint(); }), stretch, close_button()}));
}

QLayout* BatchPrintTest::batch_list(KindId id, const QString& caption, const QString& estab)
{
    // The two lambdas below hold this reference. A std::map keeps it valid while the other kinds
    // are entered, which a container that moves its elements would not.
    std::vector<BatchReport>& batch = batches_[id] = batch_reports(db(), kind(id), estab);
    // Makes the rows from the batch at each call, so a call after a tick gives the new state. The
    // values stand in the order of `columns`.
    const auto values = [&batch] {
        std::vector<QVariantList> rows;
        for (const BatchReport& report : batch)
            rows.push_back({report.selected, report.inspdate, report.sub_desc});
        return rows;
    };
    const std::vector<Column> columns = {
        {"", "selected", 2}, {"Inspdate", "inspdate", 10}, {"Sub_desc", "sub_desc", 14}};

    auto* list = new RowsView(caption, std::make_unique<ValueRows>(columns, values));
    list->set_editable(0, {"selected", FieldType::logical});
    on(list, &RowsView::cell_edited, [list, &batch](qint64 place, int, const QVariant& ticked) {
        // The row's place serves as the index into the batch, so the list must keep the batch's
        // order. at() throws for a place beyond the end.
        batch.at(place).selected = ticked.toBool();
        list->reload();
    });
    return column({label(caption, Role::heading), {list, 1}});
}

void BatchPrintTest::batchprint()
{
    // The constructor has entered the food kind, so at() finds it even if the establishment has no
    // reports. The ticked ones go to reprint() one by one, in the order of the list.
    for (const BatchReport& report : batches_.at(KindId::food)) {
        if (report.selected)
            reprint(site(), this, kind(KindId::food), report.rowid);
    }
}

} // namespace korvane
