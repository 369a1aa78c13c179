/*
 * Searches the catalogue for typed words and offers the hits in a list. Whether results_ is hidden
 * is the state of the search: find_or_end() starts one when it is and ends it when it is not, for
 * the button and the Enter key alike. A hit goes out as found(), and the page that shows the order
 * answers with follow(), which closes results that no longer fit.
 */
#include "inspection_forms/ui/pages/order_finder.h"

#include "inspection_forms/core/orders.h"
#include "widgets/layouts.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStandardItemModel>
#include <QTreeView>

namespace korvane {

OrderFinder::OrderFinder(Installation& site, Manner manner, const Catalogue& catalogue)
    : Page(site), manner_(std::move(manner)), catalogue_(catalogue), words_(new QComboBox), results_(new QComboBox),
      caption_(caption("&Locate for...", words_)), hint_(label({}, Role::muted)),
      find_(button("Fin&d", "search", [this] { find_or_end(); }))
{
    words_->setEditable(true);
    words_->setInsertPolicy(QComboBox::NoInsert);
    // Otherwise typing "sink" could be completed to an earlier "sinks" and search for that.
    words_->setCompleter(nullptr);
    words_->installEventFilter(this);
    results_->setAccessibleName("Results");
    results_->setMaxVisibleItems(12);
    // Many orders share one search text, so the list tells them apart by their numbers; the box shows the text.
    auto* list = new QTreeView;
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    results_->setView(list);
    results_->setModel(new QStandardItemModel(0, 2, results_));
    results_->setModelColumn(1);
    list->header()->setStretchLastSection(true);
    list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    results_->hide();
    for (QComboBox* box : {words_, results_})
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // activated comes from the user's choice alone, so filling the list emits nothing.
    on(results_, &QComboBox::activated, [this](int index) { emit found(results_->itemData(index).toInt()); });

    // Keeps the boxes from shifting when the shorter "Results:" takes the caption's place. The
    // hint is indented by the same width, to stand under the box.
    caption_->setMinimumWidth(caption_->sizeHint().width());
    find_->setMinimumWidth(84);
    hint_->setIndent(caption_->minimumWidth() + spacing);
    QVBoxLayout* lines = column({row({caption_, {words_, 1}, {results_, 1}, find_}), hint_});
    lines->setSpacing(2);
    setLayout(lines);
}

void OrderFinder::end_search()
{
    if (!results_->isHidden())
        show_results(false);
}

void OrderFinder::follow(int place)
{
    // With the hit at place 12 in view, follow(12) changes nothing and follow(30) ends the search,
    // leaving the focus where the user is working.
    if (!results_->isHidden() && results_->currentData().toInt() != place)
        show_results(false, false);
}

bool OrderFinder::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        hint_->setText("Click Find or press Enter to search orders");
    if (event->type() == QEvent::FocusOut)
        remember_words();
    if (event->type() != QEvent::KeyPress)
        return false;

    if (!manner_.typing_hint.isEmpty())
        hint_->setText(manner_.typing_hint);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (enter)
        find_->click();
    // Enter is used up here; other keys go on to the box.
    return enter;
}

void OrderFinder::find_or_end()
{
    constexpr int result_width = 100;
    if (!results_->isHidden())
        return show_results(false);

    remember_words();
    results_->clear();
    const auto sensitivity = manner_.case_sensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    auto* found_orders = static_cast<QStandardItemModel*>(results_->model());
    for (const int place : order_search(catalogue_, words_->currentText(), sensitivity)) {
        auto* text = new QStandardItem(catalogue_[place].desc_search.left(result_width).simplified());
        // itemData() reads from the model column, which is 1, so the place belongs on the text and
        // not on the number.
        text->setData(place, Qt::UserRole);
        found_orders->appendRow({new QStandardItem(catalogue_[place].order_num.trimmed()), text});
    }

    if (results_->count() == 0) {
        prompts().message("Search item not found.", {}, Severity::none);
        if (!catalogue_.empty())
            emit found(0); // on every kind, so that what is shown is no leftover of the search
        return show_results(false);
    }
    // results_ is still hidden here, so a follow() in answer to this leaves the new search alone.
    emit found(results_->itemData(0).toInt());
    show_results(true);
    results_->showPopup();
}

void OrderFinder::remember_words()
{
    const QString typed = words_->currentText();
    // With "sinks" remembered, "sink" is dropped if the history goes by prefix and added if it
    // goes by whole text. Case counts either way, so "Sink" is a search of its own.
    const Qt::MatchFlags equal = manner_.history_by_prefix ? Qt::MatchStartsWith : Qt::MatchFixedString;
    if (typed.isEmpty() || words_->findText(typed, equal | Qt::MatchCaseSensitive) >= 0)
        return;
    words_->addItem(typed);
    words_->setCurrentIndex(words_->count() - 1);
}

void OrderFinder::show_results(bool shown, bool take_focus)
{
    QComboBox* in_front = shown ? results_ : words_;
    in_front->show();
    // The focus moves before the other box is hidden, since Qt passes the focus of a hidden widget
    // on to the next one.
    if (take_focus)
        in_front->setFocus(Qt::TabFocusReason); // selects the last words, for the next search to replace
    (shown ? words_ : results_)->hide();
    caption_->setText(shown ? "Resu&lts:" : "&Locate for:");
    caption_->setBuddy(in_front);
    find_->setText(shown ? "En&d" : "Fin&d");
    // Lays the row out now, because find_or_end() opens the popup next and it is placed by the
    // box's geometry.
    layout()->activate();
}

} // namespace korvane
