/*
 * Processes pending events while an InputDropped is alive, and counts the 40 ms until the next due
 * repaint from the end of that processing.
 */
#include "platform/repainter.h"

#include "platform/input_dropped.h"

namespace korvane {

bool Repainter::is_due() const
{
    constexpr int interval_ms = 40;
    return !since_repaint_.isValid() || since_repaint_.hasExpired(interval_ms);
}

void Repainter::repaint()
{
    const InputDropped dropped;
    QCoreApplication::processEvents();
    since_repaint_.start();
}

void Repainter::repaint_if_due()
{
    if (is_due())
        repaint();
}

} // namespace korvane
