#pragma once

#include <QLabel>
#include <QToolButton>
#include <array>

namespace korvane {

class RowsView;

/// First, previous, next and last, around the place of the current record.
class NavigationButtons : public QWidget {
    Q_OBJECT

public:
    /// `noun` names what is moved through, in the tooltips: "Next Record".
    explicit NavigationButtons(const QString& noun = "Record", QWidget* parent = nullptr);

    /// Moves the current row of `view`, which need not be in sight, in place of any view followed before.
    void follow(RowsView* view);
    /// For an owner that answers move_requested() itself. `index` counts from 0.
    void set_position(int index, int count);

signals:
    void move_requested(int index);

private:
    std::array<QToolButton*, 4> buttons_;
    QLabel* place_;
    std::array<QMetaObject::Connection, 2> following_;
    int index_ = 0;
    int count_ = 0;
};

} // namespace korvane
