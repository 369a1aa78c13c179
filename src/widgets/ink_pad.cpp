/*
 * Collects the strokes in one path, which draw_ink() paints both on the pad and into the image. A
 * press of the left button starts a stroke and moves with it held extend it; changed() goes out on
 * the press and on clear(), not on moves.
 */
#include "widgets/ink_pad.h"

#include "widgets/theme.h"

#include <QMouseEvent>
#include <QPainter>

// Qt turns pen and touch input that nobody handles into mouse events, so these serve all three.

namespace korvane {

InkPad::InkPad(QWidget* parent) : QFrame(parent)
{
    set_role(this, Role::card);
    setAccessibleName("Signature pad");
    setCursor(Qt::CrossCursor);
    setMinimumSize(300, 120);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void InkPad::clear()
{
    ink_.clear();
    update();
    emit changed();
}

QImage InkPad::image() const
{
    if (is_empty())
        return {};

    constexpr int sharpness = 2; // for paper
    // Ink beyond the pad is cut off and the rest gets 8 units of room on each side: ink of 100 by
    // 40 gives 116 by 56, and an image of 232 by 112 pixels.
    const QRectF extent = ink_.boundingRect().intersected(rect()).adjusted(-8, -8, 8, 8);
    QImage image((extent.size() * sharpness).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(sharpness, sharpness);
    painter.translate(-extent.topLeft());
    draw_ink(painter);
    return image;
}

void InkPad::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    ink_.moveTo(event->position());
    ink_.lineTo(event->position() + QPointF(0.3, 0.3)); // a tap leaves a dot
    update();
    emit changed();
}

void InkPad::mouseMoveEvent(QMouseEvent* event)
{
    // After a clear() with the button still held, the path has no stroke to extend, so moves are
    // dropped until the next press.
    if (!(event->buttons() & Qt::LeftButton) || is_empty())
        return;
    ink_.lineTo(event->position());
    update();
}

void InkPad::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const int baseline = height() * 3 / 4;
    painter.setPen(colors::edge);
    painter.drawLine(24, baseline, width() - 24, baseline);
    draw_ink(painter);
}

void InkPad::draw_ink(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(ink_, QPen(Qt::black, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

} // namespace korvane
