/*
 * Declares the report page for the order catalogue. It keeps the catalogue, the place of the shown
 * order and that order's record as separate members, so a change of place has to bring the record
 * with it.
 */
#pragma once

#include "inspection_forms/core/orders.h"
#include "inspection_forms/ui/pages/report_page.h"

class QLineEdit;
class QPlainTextEdit;

namespace korvane {

class BoundForm;
class OrderFinder;

/// Shows one order of the catalogue, keeps its bookmark, and adds it to the report.
class StandardOrdersPage : public ReportPage {
    Q_OBJECT

public:
    explicit StandardOrdersPage(OpenReport& open);

    const Catalogue& catalogue() const { return catalogue_; }
    void show_order(int place);

signals:
    void order_shown(int place);
    void print_requested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLayout* order_line();
    QWidget* category_list();
    QWidget* priority_box();
    QLayout* bookmark_line();
    QLayout* buttons();
    void keep_bookmark(const QString& field);
    void add_order();

    Catalogue catalogue_;
    OrderFinder* finder_;
    int place_ = 0;
    CatalogueOrder shown_;
    BoundForm* order_;
    QLineEdit* book_desc_;
    bool caption_refused_ = false;
    QPlainTextEdit* comment_;
    // Belongs to the page and not to a dialog, so the choices last from one added order to the
    // next.
    ComplianceChoices compliance_;
};

} // namespace korvane
