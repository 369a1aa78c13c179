#pragma once

#include "printing/document.h"
#include "records/installation.h"

namespace korvane {

struct AnsweredQuestion {
    QString question;
    QString choices; ///< What the answer was computed with; empty if it never was.
    QString answer;
};

Document statistics_page(Installation& site, const std::vector<AnsweredQuestion>& answers);

} // namespace korvane
