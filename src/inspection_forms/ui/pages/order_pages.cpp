/*
 * Builds the pages that show and edit what the report already holds. The list pages share a
 * RecordList over one of the open report's vectors, made by OrderListPage, and take their memo and
 * date boxes from that list's form, so the boxes belong to the current row. Edits of a cell come
 * back through after_edit, where a page adds its own consequences.
 */
#include "inspection_forms/ui/pages/order_pages.h"

#include "inspection_forms/core/orders.h"
#include "inspection_forms/ui/controls.h"
#include "widgets/layouts.h"

namespace korvane {
namespace {

// A food form that is no plan review gets seven columns: Delete, Order Number, Priority, COS, CBO,
// Comply Date and Desc. A plan review that is not for food gets five, without Priority and CBO.
std::vector<Column> issued_order_columns(const FormKind& form)
{
    std::vector<Column> columns = {{"Delete", "deleted", 5}, {"Order Number", "order_num", 15}};
    if (form.is_food())
        columns.push_back({"Priority", "tier", 5});
    columns.push_back({"COS", "cos", 3});
    if (!form.is_plan_review())
        columns.push_back({"CBO", "cbo", 3});
    columns.push_back({"Comply Date", "complydate", 12});
    columns.push_back({form.is_food() ? "Desc" : "Order Description", "ord_desc", 32});
    return columns;
}

std::vector<Column> carried_order_columns(const FormKind& form)
{
    std::vector<Column> columns = {
        {"Order Number", "order_num", 15}, {"Clrd", "clrd", 3}, {"Comply Date", "complydate", 10}};
    // The swap goes by position, so it relies on the order of the list above. The result is Order
    // Number, Comply Date, Clrd.
    if (form.comply_date_before_clrd)
        std::swap(columns[1], columns[2]);
    return columns;
}

} // namespace

GeneralCommentPage::GeneralCommentPage(OpenReport& open) : ReportPage(open)
{
    QPlainTextEdit* comment =
        (new BoundForm(this, open.form.kind.header_table, open.header().fields()))->memo("comment");
    comment->setAccessibleName("General Comment");
    set_padded_layout(
        this, column({paragraph("Use the \"General Comment\" box below to add statements to the end of the inspection "
                                "report.",
                                Role::muted),
                      {comment, 1}}));
}

// `orders` is passed on by reference and must outlive the page. ClearOrdersPage changes that
// vector itself and then just reloads the list.
OrderListPage::OrderListPage(OpenReport& open, const QString& name, std::vector<Order>& orders,
                             std::vector<Column> columns)
    : ReportPage(open), orders_(new RecordList(name, open.form.kind.order_table, orders, std::move(columns)))
{
}

// The row is set after the reload, when the list has its present rows, so each turn to the page
// starts at the top.
void OrderListPage::activate()
{
    refresh();
    orders_->set_current_row(0);
}

PreviousCosPage::PreviousCosPage(OpenReport& open)
    : OrderListPage(open, "Previous COS", open.previous_cos,
                    {{"Order Num", "order_num", 15}, {"Insp Date", "inspdate", 10}})
{
    orders_->set_empty_text("No orders were complied on site.");
    set_padded_layout(
        this, column({paragraph("\"Previous COS\" only includes complied-on-site orders from the previous inspection.",
                                Role::muted),
                      {row({{orders_, 2},
                            {column({{captioned("Description", read_only_memo(orders_->form(), "ord_desc")), 3},
                                     {captioned("Comment", read_only_memo(orders_->form(), "comment")), 2}}),
                             3}}),
                       1}}));
}

BrowseEditPage::BrowseEditPage(OpenReport& open)
    : OrderListPage(open, "Current Orders", open.report.current_orders, issued_order_columns(open.form))
{
    orders_->set_empty_text("No orders have been added to this report.");
    orders_->allow_editing({"deleted", "cos", "complydate"});
    // A plan review has no CBO column, so there is none to open for editing.
    if (!open.form.is_plan_review())
        orders_->allow_editing({"cbo"});
    orders_->after_edit = [this](Order&, const QString&) { emit orders_changed(); };

    QPlainTextEdit* comment = orders_->form().memo("comment");
    comment->setMaximumHeight(96);
    set_padded_layout(this,
                      column({label("Current Orders", Role::heading), {orders_, 1}, captioned("Comm&ent", comment)}));
}

// `place` counts within the report's current orders. The reload comes first, or an order added
// since the last one would have no row to go to.
void BrowseEditPage::show_order(int place)
{
    refresh();
    orders_->set_current_row(place);
}

ClearOrdersPage::ClearOrdersPage(OpenReport& open)
    : OrderListPage(open, "Carried Orders", open.report.past_orders, carried_order_columns(open.form))
{
    const bool plan_review = open.form.is_plan_review();
    // The date a cleared order gets unless the user picks another: today for a plan review,
    // otherwise the inspection's own date.
    DateBox* picked = required_date_box("Pick Date:", plan_review ? site().today() : open.header().inspdate);
    orders_->set_empty_text("No orders were carried forward.");
    orders_->allow_editing({"clrd"});
    // The date is read at the moment of the tick. If the user clears one order, then picks a later
    // date and clears a second, the first keeps its earlier date.
    orders_->after_edit = [picked](Order& order, const QString& field) {
        if (field == u"clrd")
            set_cleared(order, order.clrd, picked->date());
    };
    auto* clear_all = new QCheckBox("Clear &All");
    // Works both ways and on every carried order: taking the tick away also undoes orders that
    // were cleared one by one. The loop goes past the list, hence the refresh() after it.
    on(clear_all, &QCheckBox::clicked, [=, this](bool ticked) {
        for (Order& order : open_.report.past_orders)
            set_cleared(order, ticked, picked->date());
        refresh();
    });

    BoundForm& current = orders_->form();
    QVBoxLayout* details = column({with_tip(current.display("categ_desc"), "Category"),
                                   {with_tip(read_only_memo(current, "ord_desc"), "Order"), 3},
                                   {captioned("Comm&ent", current.memo("comment")), 2}});
    if (!plan_review)
        details->addLayout(form({{"Clr:", row({current.date("clrdate"), stretch})}}));
    set_padded_layout(
        this,
        column({paragraph("Use the \"Clrd\" check box below to remove previously orders from this inspection "
                          "report that are now in compliance. Orders not checked will be reissued on this report.",
                          Role::muted),
                {row({{column({row({caption("Pick &Date:", picked), picked, stretch, clear_all}), {orders_, 1}}), 1},
                      {details, 1}}),
                 1}}));
}

// Unlike the base's activate(), this leaves the row as the reload has it and moves just the
// column. That is looked up by field name, because carried_order_columns() may have swapped it.
void ClearOrdersPage::activate()
{
    refresh();
    // On this column, the space bar clears an order.
    orders_->setCurrentIndex(orders_->currentIndex().siblingAtColumn(orders_->rows().column_of("clrd")));
}

} // namespace korvane
