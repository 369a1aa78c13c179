/*
 * Shows one order of the catalogue at a time, keeps its bookmark and adds it to the report. shown_
 * is a working copy of the order at place_, and the boxes of order_ are bound to it, while
 * catalogue_ keeps what is stored. The finder and the category list both lead to show_order(). A
 * committed change goes to keep_bookmark(), which copies shown_ back to the catalogue once it is
 * stored. add_order() issues shown_ with the typed comment and the compliance marks.
 */
#include "inspection_forms/ui/pages/standard_orders_page.h"

#include "inspection_forms/ui/controls.h"
#include "inspection_forms/ui/pages/order_finder.h"
#include "inspection_forms/ui/set_compliance.h"
#include "widgets/layouts.h"

#include <QFocusEvent>
#include <QTimer>

namespace korvane {

StandardOrdersPage::StandardOrdersPage(OpenReport& open)
    : ReportPage(open), catalogue_(load_catalogue(db(), open.form.kind)),
      shown_(catalogue_.empty() ? CatalogueOrder() : catalogue_.front()),
      order_(new BoundForm(this, open.form.kind.catalogue_table, shown_.fields())),
      book_desc_(order_->line("book_desc")), comment_(new QPlainTextEdit)
{
    comment_->setTabChangesFocus(true);
    // The comment ends up in the issued order, so the order table sets its length.
    limit_length(comment_, table(open.form.kind.order_table).field("comment").width);
    keep_to_travelling_characters(comment_);
    const OrderFinder::Manner manner{.case_sensitive = open.form.is_plan_review(),
                                     .history_by_prefix = open.form.history_by_prefix,
                                     .typing_hint = "Click the Next button to add searched item"};
    finder_ = new OrderFinder(site(), manner, catalogue_);
    on(finder_, &OrderFinder::found, [this](int place) { show_order(place); });
    // Any further typing lifts the refusal, and the focus may leave the caption again.
    on(order_, &BoundForm::edited, [this] { caption_refused_ = false; });
    on(order_, &BoundForm::committed, [this](const QString& field, const QVariant&) { keep_bookmark(field); });

    set_padded_layout(this, column({finder_,
                                    order_line(),
                                    {captioned("Description:", read_only_memo(*order_, "desc")), 3},
                                    bookmark_line(),
                                    {captioned("Comm&ent:", comment_), 2},
                                    buttons()}));
    // With an empty catalogue shown_ is a blank order, so its boxes are turned off, as is the Next
    // button.
    order_->set_enabled(!catalogue_.empty());
}

// `place` must lie within the catalogue.
void StandardOrdersPage::show_order(int place)
{
    // Has to come before place_ changes: a caption still being typed belongs to the old order, and
    // keep_bookmark() stores it under place_.
    order_->commit();
    place_ = place;
    shown_ = catalogue_.at(place);
    // The commit above may just have refused a caption, which must not hold the focus on the new
    // order.
    caption_refused_ = false;
    order_->load();
    finder_->follow(place);
    emit order_shown(place);
}

bool StandardOrdersPage::eventFilter(QObject*, QEvent* event)
{
    // A refused caption holds the focus until it is changed or another order is shown.
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        // This filter sees FocusOut before the box does, so the caption may not have been judged
        // yet. The check waits for the event loop, and is dropped if the page has been left by
        // then. A popup, such as the box's context menu, does not count as leaving.
        QTimer::singleShot(0, this, [this] {
            if (caption_refused_ && isVisible())
                book_desc_->setFocus();
        });
    }
    return false;
}

QLayout* StandardOrdersPage::order_line()
{
    QLineEdit* number = order_->display("order_num");
    number->setFixedWidth(150);
    QWidget* category = open_.form.has_category_list ? category_list() : order_->display("categ_desc");
    QHBoxLayout* line = row({caption("Order #:", number), number, caption("Category:", category), {category, 1}});
    if (open_.form.is_food()) {
        QWidget* priority = priority_box();
        line->addWidget(caption("Priority", priority));
        line->addWidget(priority);
    }
    return line;
}

QWidget* StandardOrdersPage::category_list()
{
    QComboBox* list = category_drop_down();
    list->addItems(category_texts(db(), open_.form.kind));
    order_->bind(list, "categ_desc",
                 [list](const QVariant& text) { list->setCurrentIndex(list->findText(text.toString())); });
    // Goes to the category's first order: if its orders stand at places 40 to 55, to 40. For a
    // category without orders the current one is shown again, which sets the list back to its
    // category. Setting the index in code emits no textActivated, so this does not loop.
    on(list, &QComboBox::textActivated, [this](const QString& text) {
        const auto first = std::ranges::find(catalogue_, text, &CatalogueOrder::categ_desc);
        show_order(first == catalogue_.end() ? place_ : int(first - catalogue_.begin()));
    });
    return list;
}

QWidget* StandardOrdersPage::priority_box()
{
    auto* box = new QLabel;
    box->setAlignment(Qt::AlignCenter);
    box->setFixedSize(34, 28);
    order_->bind(box, "tier", [box](const QVariant& value) {
        const QString tier = value.toString();
        box->setText(tier);
        // "1" and "2" have colours of their own; any other tier, or none, looks like a plain card.
        set_role(box, tier == u"1" ? Role::first_priority : tier == u"2" ? Role::second_priority : Role::card);
    });
    return box;
}

QLayout* StandardOrdersPage::bookmark_line()
{
    book_desc_->setPlaceholderText("Type bookmark description here");
    book_desc_->installEventFilter(this);
    return row({with_tip(order_->check("bookmark", "&Bookmark"), "Check box to bookmark displayed order"),
                {with_tip(book_desc_, book_desc_->placeholderText()), 1}});
}

QLayout* StandardOrdersPage::buttons()
{
    const auto add = [this] { add_order(); };
    QPushButton* next = with_tip(primary_button("&Next", "add", add), "Click to add displayed order");
    next->setEnabled(!catalogue_.empty());
    next->setMinimumWidth(120);
    QHBoxLayout* line = row({stretch, next});
    if (open_.form.is_food())
        line->insertWidget(0, cfp_switch("Do CFP Form"));
    if (open_.form.is_plan_review()) {
        line->insertWidget(0, with_tip(button("Finalize and Print Report", "print", [this] { emit print_requested(); }),
                                       "Click to view/print report "));
    }
    return line;
}

void StandardOrdersPage::keep_bookmark(const QString& field)
{
    CatalogueOrder& stored = catalogue_.at(place_);
    if (field == u"book_desc" && !accept_bookmark_caption(prompts(), shown_.book_desc)) {
        // The working copy gets the stored caption back, so that ticking the bookmark next does
        // not store the refused one. The boxes are not reloaded here.
        shown_.book_desc = stored.book_desc;
        caption_refused_ = true;
        book_desc_->setFocus();
        return;
    }
    // The catalogue still has the stored values, so showing the order again undoes the change in
    // shown_ and in the boxes.
    if (!attempt([this] { store_bookmark(db(), open_.form.kind, shown_); }))
        return show_order(place_);
    stored = shown_;
    if (field == u"bookmark")
        prompts().notice(shown_.bookmark ? "Bookmark Added" : "Bookmark Removed");
}

void StandardOrdersPage::add_order()
{
    // Cancelling leaves the report and the typed comment as they were.
    if (SetCompliance(site(), this, compliance_, !open_.form.is_plan_review()).exec() != QDialog::Accepted)
        return;
    const QString comment = comment_->toPlainText();
    // With up_case set, "Seal gap" is issued as "SEAL GAP"; the text in the box is not touched.
    issue_order(open_.report, shown_, compliance_, site().setup().up_case ? comment.toUpper() : comment);
    prompts().notice("Order Added To Report");
    // Otherwise the comment would go along with the next order too.
    comment_->clear();
    emit orders_changed();
}

} // namespace korvane
