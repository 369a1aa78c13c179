#pragma once

#include "inspection_forms/ui/pages/report_page.h"
#include "inspection_forms/ui/record_list.h"

// The pages that show what is on the report already.

namespace korvane {

class GeneralCommentPage : public ReportPage {
public:
    explicit GeneralCommentPage(OpenReport& open);
};

/// A list of orders, with boxes for the current one.
class OrderListPage : public ReportPage {
public:
    void refresh() override { orders_->reload(); }
    void activate() override;
    QWidget* entry() override { return orders_; }

protected:
    OrderListPage(OpenReport& open, const QString& name, std::vector<Order>& orders, std::vector<Column> columns);

    RecordList<Order>* orders_;
};

/// The orders that were complied with on site at the previous inspection, to be read only.
class PreviousCosPage : public OrderListPage {
public:
    explicit PreviousCosPage(OpenReport& open);
};

/// The orders issued on this report. Unlike when an order is added, no rule ties the marks and the date together.
class BrowseEditPage : public OrderListPage {
public:
    explicit BrowseEditPage(OpenReport& open);

    void show_order(int place);
};

/// The carried orders, each of which is cleared or reissued.
class ClearOrdersPage : public OrderListPage {
public:
    explicit ClearOrdersPage(OpenReport& open);

    void activate() override;
};

} // namespace korvane
