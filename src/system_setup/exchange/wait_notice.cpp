#include "system_setup/exchange/wait_notice.h"

#include <QCoreApplication>

namespace korvane {
namespace {

constexpr int repaint_interval_ms = 50;
constexpr int renewal_interval_ms = 1000; ///< A notice goes by itself after a moment.

} // namespace

WaitNotice::WaitNotice(Prompts& user, const QString& text) : user_(user), text_(text)
{
    repaint();
}

WaitNotice::~WaitNotice()
{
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
    if (!since_shown_.isValid() || since_shown_.hasExpired(renewal_interval_ms)) {
        user_.notice(text_);
        since_shown_.start();
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    since_repaint_.start();
}

} // namespace korvane
