#pragma once

#include "records/catalogue.h"
#include "widgets/screen.h"

class QLineEdit;

namespace korvane {

class BoundForm;
class OrderFinder;

/// One kind's catalogue, an order at a time. What is changed is stored as soon as its control is left.
class BookmarkPage : public Page {
public:
    BookmarkPage(Installation& site, const Kind& kind);

    const Kind& kind() const { return kind_; }
    /// False, with the focus back in its box, while a refused caption is waiting to be corrected.
    bool may_leave();
    void end_search();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLayout* order_line();
    QWidget* category_list();
    QWidget* slider();

    void move_to(int place);
    void show_order(int place);
    void store(const QString& field);

    const Kind& kind_;
    Catalogue catalogue_;
    int place_ = 0;
    CatalogueOrder shown_;
    BoundForm* order_;
    QLineEdit* book_desc_;
    OrderFinder* finder_;
    bool caption_refused_ = false;
};

} // namespace korvane
