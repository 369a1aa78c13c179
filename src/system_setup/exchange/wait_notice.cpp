#include "system_setup/exchange/wait_notice.h"

#include "platform/input_dropped.h"

namespace korvane {
namespace {

constexpr int repaint_interval_ms = 50;

} // namespace

WaitNotice::WaitNotice(Prompts& user, const QString& text) : user_(user)
{
    user_.standing_notice(text);
    repaint();
}

WaitNotice::~WaitNotice()
{
    repaint();
    user_.notice({});
}

Progress WaitNotice::progress()
{
    return [this](qint64, qint64) {
        if (since_repaint_.hasExpired(repaint_interval_ms))
            repaint();
    };
}

void WaitNotice::repaint()
{
    // An impatient click must not press whatever lies under the pointer once the work is done.
    const InputDropped dropped;
    QCoreApplication::processEvents();
    since_repaint_.start();
}

} // namespace korvane
