/*
 * Turns clicks on four buttons into target indexes and shows the current place between them.
 * set_position() stores the index and count from which a click works out the target that it emits
 * with move_requested(). The click leaves the stored place alone: the receiver moves, then reports
 * back through set_position(), which follow() wires up for a RowsView.
 */
#include "widgets/navigation_buttons.h"

#include "widgets/bound_form.h"
#include "widgets/layouts.h"
#include "widgets/rows_view.h"

namespace korvane {

NavigationButtons::NavigationButtons(const QString& noun, QWidget* parent)
    : QWidget(parent), buttons_{tool_button("first", "First " + noun), tool_button("previous", "Previous " + noun),
                                tool_button("next", "Next " + noun), tool_button("last", "Last " + noun)},
      place_(label({}, Role::muted))
{
    place_->setAlignment(Qt::AlignCenter);
    setLayout(row({buttons_[0], buttons_[1], place_, buttons_[2], buttons_[3]}));
    layout()->setSpacing(spacing / 2);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    for (std::size_t which = 0; which < buttons_.size(); ++which) {
        connect(buttons_[which], &QToolButton::clicked, this, [this, which] {
            // The commit comes before index_ and count_ are read, so if it moves or reloads the
            // rows, the target is reckoned from the new place.
            BoundForm::commit_all(window());
            emit move_requested(std::array{0, index_ - 1, index_ + 1, count_ - 1}[which]);
        });
    }
    set_position(0, 0);
}

void NavigationButtons::follow(RowsView* view)
{
    // Without this, a view followed earlier would go on moving with the buttons.
    for (const auto& connection : following_)
        disconnect(connection);

    const auto show = [this, view] { set_position(view->current_row(), view->row_count()); };
    following_ = {connect(view, &RowsView::current_row_changed, this, show),
                  connect(this, &NavigationButtons::move_requested, view, &RowsView::set_current_row)};
    show();
}

void NavigationButtons::set_position(int index, int count)
{
    index_ = index;
    count_ = count;
    // At index 0 of 5, first and previous are off, next and last on, since 0 < 4.
    for (std::size_t which = 0; which < buttons_.size(); ++which)
        buttons_[which]->setEnabled(count > 0 && (which < 2 ? index > 0 : index < count - 1));

    // As wide as the last place needs, so that the buttons do not move under the pen.
    const auto text = [&](int place) { return QString("%L1 of %L2").arg(place).arg(count); };
    place_->setText(text(count > 0 ? index + 1 : 0));
    place_->setMinimumWidth(fontMetrics().horizontalAdvance(u'0') * int(text(count).size()) + spacing);
}

} // namespace korvane
