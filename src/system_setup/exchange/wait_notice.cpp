/*
 * Puts up a notice for the object's lifetime and repaints as the work reports progress.
 */
#include "system_setup/exchange/wait_notice.h"

namespace korvane {

WaitNotice::WaitNotice(Prompts& user, const QString& text) : user_(user)
{
    user_.standing_notice(text);
    repainter_.repaint();
}

WaitNotice::~WaitNotice()
{
    user_.notice({});
}

Progress WaitNotice::progress()
{
    // Captures this, so the Progress must not be called after the notice is gone.
    return [this](qint64, qint64) { repainter_.repaint_if_due(); };
}

} // namespace korvane
