#pragma once

#include "platform/progress.h"
#include "platform/prompts.h"
#include "platform/repainter.h"

namespace korvane {

/// A notice that stays up for as long as this object lives, in place of a progress bar.
class WaitNotice {
public:
    WaitNotice(Prompts& user, const QString& text);
    ~WaitNotice();
    Q_DISABLE_COPY_MOVE(WaitNotice)

    /// For the work to report to.
    Progress progress();

private:
    Prompts& user_;
    Repainter repainter_;
};

} // namespace korvane
