#pragma once

#include "database/rows.h"
#include "records/installation.h"
#include "records/kind.h"

namespace korvane {

/// What the chooser or the quick start hands to the inspection screen.
struct InspectionStart {
    const Kind* kind = nullptr;
    QString lcrptnum;       ///< The report's number.
    bool modifying = false; ///< The report is a saved one, and nothing below counts.

    QString insp_option; ///< The code of the inspection type.
    QDate inspection_date;
    QString inspection_time;

    QString quick_start_licenz; ///< The establishment to select at once, if any.
    int quick_start_sub_num = 0;
};

/// A new report under the kind's next number, which is used up only by the save. If there is no number left, tells the
/// user so.
std::optional<InspectionStart> new_report(Installation& site, const Kind& kind, const QString& insp_option, QDate date,
                                          QTime time);

/// The reports that may still be modified, oldest first: a State agency's unsent ones, or a Local agency's of the last
/// 30 days. The first column is `rptnumber`.
std::unique_ptr<Rows> past_insp(Installation& site, const Kind& kind);

} // namespace korvane
