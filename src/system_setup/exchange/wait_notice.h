#pragma once

#include "platform/progress.h"
#include "platform/prompts.h"

#include <QElapsedTimer>

namespace korvane {

/// A notice that stays up for as long as this object lives, in place of a progress bar.
class WaitNotice {
public:
    WaitNotice(Prompts& user, const QString& text);
    ~WaitNotice();
    Q_DISABLE_COPY_MOVE(WaitNotice)

    /// For the work to report to. It lets the program's windows repaint, and drops the user's input.
    Progress progress();

private:
    void repaint();

    Prompts& user_;
    QElapsedTimer since_repaint_;
};

} // namespace korvane
