#pragma once

#include <QFrame>
#include <QPainterPath>

namespace korvane {

/// A place to sign with a pen, a finger or the mouse.
class InkPad : public QFrame {
    Q_OBJECT

public:
    explicit InkPad(QWidget* parent = nullptr);

    bool is_empty() const { return ink_.isEmpty(); }
    void clear();
    /// The ink on white, cut to its extent; null while the pad is empty.
    QImage image() const;

    QSize sizeHint() const override { return {600, 220}; }

signals:
    /// The pad was written on or cleared.
    void changed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void draw_ink(QPainter& painter) const;

    QPainterPath ink_;
};

} // namespace korvane
