/*
 * Shows one order of a kind's catalogue at a time and stores what is changed in it. The finder,
 * the category list and the slider propose positions in catalogue_; move_to lets show_order go
 * there once may_leave agrees. shown_ is the copy that the form edits, while catalogue_ keeps the
 * values last stored, so a failed store can be undone from it. A refused description sets
 * caption_refused_, which keeps the user on the order until that text is edited.
 */
#include "inspection_forms/bookmarks/ui/bookmark_page.h"

#include "inspection_forms/bookmarks/core/bookmarks.h"
#include "inspection_forms/ui/controls.h"
#include "inspection_forms/ui/pages/order_finder.h"
#include "widgets/layouts.h"

#include <QFocusEvent>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QTimer>

namespace korvane {

// The initialisers depend on the order of the members in the class: shown_ is taken from
// catalogue_, and the form is bound to the fields of shown_. An empty catalogue gives a blank
// order.
BookmarkPage::BookmarkPage(Installation& site, const Kind& kind)
    : Page(site), kind_(kind), catalogue_(catalogue_by_number(db(), kind)),
      shown_(catalogue_.empty() ? CatalogueOrder() : catalogue_.front()),
      order_(new BoundForm(this, kind.catalogue_table, shown_.fields())), book_desc_(order_->line("book_desc")),
      finder_(new OrderFinder(site, {.case_sensitive = true, .history_by_prefix = true}, catalogue_))
{
    book_desc_->installEventFilter(this);
    on(finder_, &OrderFinder::found, [this](int place) { move_to(place); });
    // An edit of the description lifts the refusal; an edit of another field leaves the flag as it
    // was.
    on(order_, &BoundForm::edited, [this](const QString& field) { caption_refused_ &= field != u"book_desc"; });
    on(order_, &BoundForm::committed, [this](const QString& field, const QVariant&) { store(field); });

    QLayout* bookmark =
        row({order_->check("bookmark", "&Bookmark"), caption("Bookmark D&escription:", book_desc_), {book_desc_, 1}});
    bookmark->setSpacing(margin);
    set_padded_layout(this, column({finder_,
                                    order_line(),
                                    {captioned("Order Text:", read_only_memo(*order_, "desc")), 1},
                                    bookmark,
                                    slider()}));
    // With no orders there is no valid place, and catalogue_.at would throw, so the whole page is
    // disabled.
    setEnabled(!catalogue_.empty());
}

bool BookmarkPage::may_leave()
{
    // A pending edit has to go through store first, since that is where caption_refused_ may be
    // set.
    order_->commit();
    if (caption_refused_) {
        prompts().notice("Correct the bookmark description first.");
        book_desc_->setFocus();
    }
    return !caption_refused_;
}

void BookmarkPage::end_search()
{
    finder_->end_search();
}

bool BookmarkPage::eventFilter(QObject*, QEvent* event)
{
    // A refused caption holds the focus until it is changed.
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        // The box still has to handle this event, and its text may be refused only then. The zero
        // timer therefore tests the flag, and moves the focus, after the current event is done.
        QTimer::singleShot(0, this, [this] {
            if (caption_refused_)
                book_desc_->setFocus();
        });
    }
    return false;
}

QLayout* BookmarkPage::order_line()
{
    QLineEdit* number = order_->display("order_num");
    number->setFixedWidth(160);
    QWidget* category = category_list();
    QHBoxLayout* line = row({caption("Order Number:", number), number, caption("Cate&gory:", category), {category, 1}});
    if (kind_.is(KindId::food)) {
        // An order of any other priority would be in none of a report's counts.
        QLineEdit* priority = order_->line("tier");
        priority->setValidator(new QRegularExpressionValidator(QRegularExpression("[123]?"), priority));
        priority->setToolTip("1, 2, 3 or blank");
        select_on_entry(priority);
        line->addWidget(caption("P&riority:", priority));
        line->addWidget(priority);
    }
    return line;
}

QWidget* BookmarkPage::category_list()
{
    QComboBox* list = category_drop_down();
    for (const Category& category : categories_by_code(db(), kind_))
        list->addItem(category.desc.trimmed(), category.categ);
    // A category that is not in the list gives index -1, which leaves the box without a selection.
    order_->bind(list, "categ", [list](const QVariant& categ) { list->setCurrentIndex(list->findData(categ)); });

    // textActivated comes from the user's choice and not from setCurrentIndex, so loading an order
    // does not jump to the first one of its category.
    on(list, &QComboBox::textActivated, [this, list](const QString& text) {
        const auto first =
            std::ranges::find(catalogue_, text, [](const auto& order) { return order.categ_desc.trimmed(); });
        if (first == catalogue_.end())
            prompts().notice("This category has no orders.");
        else
            move_to(int(first - catalogue_.begin()));
        // If the category has no orders or the move was refused, the list would still show the
        // user's choice. This puts it back to the order on the page.
        list->setCurrentIndex(list->findData(shown_.categ));
    });
    return list;
}

QWidget* BookmarkPage::slider()
{
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setAccessibleName("Browse Orders");
    slider->setToolTip("Step through the orders");
    slider->setRange(1, int(catalogue_.size()));
    // Positions count from 1 and places from 0: position 1 takes places.at(0). That entry is
    // itself an index into catalogue_, so the slider can follow another order than the
    // catalogue's.
    on(slider, &QSlider::valueChanged,
       [this, places = stored_sequence(catalogue_)](int position) { move_to(places.at(position - 1)); });
    return slider;
}

void BookmarkPage::move_to(int place)
{
    if (may_leave())
        show_order(place);
}

void BookmarkPage::show_order(int place)
{
    place_ = place;
    // The form is bound to the fields of shown_, so the row is assigned into it, never replaced by
    // another object, and load comes afterwards.
    shown_ = catalogue_.at(place);
    caption_refused_ = false;
    order_->load();
    finder_->follow(place);
}

void BookmarkPage::store(const QString& field)
{
    CatalogueOrder& stored = catalogue_.at(place_);
    if (field == u"book_desc" && !accept_bookmark_caption(prompts(), shown_.book_desc)) {
        // The value goes back to the stored one, but the form is not reloaded, so the refused text
        // stays in the box to be corrected.
        shown_.book_desc = stored.book_desc;
        caption_refused_ = true;
        book_desc_->setFocus();
        return;
    }
    // The catalogue's copy changes only after the database has taken the edit. After a failure it
    // still holds the old values, and show_order brings them back.
    if (attempt([&] { field == u"tier" ? store_priority(db(), shown_) : store_bookmark(db(), kind_, shown_); }))
        stored = shown_;
    else
        show_order(place_);
}

} // namespace korvane
