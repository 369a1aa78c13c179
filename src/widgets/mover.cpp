/*
 * Moves entries between two lists; buttons, activation and drops all end in move_entries(). An
 * entry carries its place in the full list, by which the source list is sorted again after a move,
 * while the selected list keeps the order in which entries arrived.
 */
#include "widgets/mover.h"

#include "widgets/layouts.h"

#include <QDropEvent>

namespace korvane {
namespace {

/// Remembers its place in the source list, so that it returns there.
class Entry : public QListWidgetItem {
public:
    Entry(const QString& text, qsizetype place) : QListWidgetItem(text), place_(place) {}

    bool operator<(const QListWidgetItem& other) const override
    {
        // The cast relies on the lists holding nothing but Entry objects, so whatever adds an item
        // has to add an Entry.
        return place_ < static_cast<const Entry&>(other).place_;
    }

private:
    qsizetype place_;
};

} // namespace

Mover::Mover(const QString& source_caption, const QString& selected_caption, QWidget* parent)
    : QWidget(parent), source_(new QListWidget), selected_(new QListWidget)
{
    for (QListWidget* list : {source_, selected_}) {
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->setDragDropMode(QAbstractItemView::DragDrop);
        list->setUniformItemSizes(true);
        // Drops arrive at the viewport and not at the list itself, so the filter has to sit there.
        list->viewport()->installEventFilter(this);
        connect(list, &QListWidget::itemActivated, this, [this, list] { move_entries(list, false); });
    }

    const auto arrow = [this](const QString& icon, const QString& tooltip, QListWidget* from, bool all) {
        QToolButton* button = tool_button(icon, tooltip);
        connect(button, &QToolButton::clicked, this, [=, this] { move_entries(from, all); });
        return button;
    };
    setLayout(row({
        {column({caption(source_caption, source_), source_}), 1},
        column({stretch, arrow("next", "Add", source_, false), arrow("all_right", "Add All", source_, true),
                arrow("previous", "Remove", selected_, false), arrow("all_left", "Remove All", selected_, true),
                stretch}),
        {column({caption(selected_caption, selected_), selected_}), 1},
    }));
}

void Mover::set_entries(const QStringList& all, const QStringList& selected)
{
    source_->clear();
    selected_->clear();
    // Places count through the whole of `all`, so an entry that starts out selected still knows
    // where it belongs in the source list. The selected list starts in the order of `all`, and
    // texts that `all` lacks are left out.
    for (qsizetype place = 0; place < all.size(); ++place)
        (selected.contains(all[place]) ? selected_ : source_)->addItem(new Entry(all[place], place));
}

QStringList Mover::selected() const
{
    QStringList texts;
    for (int index = 0; index < selected_->count(); ++index)
        texts << selected_->item(index)->text();
    return texts;
}

bool Mover::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Drop)
        return false;

    // The entries themselves move, not the copies that the lists would make of them.
    auto* drop = static_cast<QDropEvent*>(event);
    QListWidget* other = watched == source_->viewport() ? selected_ : source_;
    // A drop from the same list or from anywhere else moves nothing.
    if (drop->source() == other)
        move_entries(other, false);
    // An accepted move would have the dragging list remove its selected rows itself, after the
    // entries have already gone over.
    drop->ignore();
    return true;
}

void Mover::move_entries(QListWidget* from, bool all)
{
    // The entries are gathered first because taking one out shifts the rows after it; each row is
    // then looked up afresh. takeItem() gives up the entry, and addItem() hands it to the other
    // list.
    QList<QListWidgetItem*> entries;
    for (int index = 0; index < from->count(); ++index) {
        if (all || from->item(index)->isSelected())
            entries << from->item(index);
    }
    if (entries.isEmpty())
        return;

    for (QListWidgetItem* entry : entries)
        (from == source_ ? selected_ : source_)->addItem(from->takeItem(from->row(entry)));
    source_->sortItems();
    emit changed();
}

} // namespace korvane
