#pragma once

#include <QSet>
#include <QString>
#include <vector>

namespace korvane {

/// What becomes of an item's status when no open order sets it OUT.
enum class StatusRule {
    automatic,       ///< It is IN.
    judged,          ///< The inspector's mark stays; a stale OUT becomes unmarked.
    judged_stale_in, ///< The inspector's mark stays; a stale OUT becomes IN.
    none,            ///< The status is never written, not even OUT.
};

/// How the orders of a report decide one item. Order numbers are compared whole, without their padding
/// (`Order::matched_number()`).
struct CfpRule {
    int item;
    StatusRule status;
    QSet<QString> orders;
    QSet<QString> further_cos_orders; ///< These take part only in the COS mark.
};

/// The rules of one edition of the form, in item order. An item without a rule is left alone.
using CfpEdition = std::vector<CfpRule>;

/// Items up to this one are risk factors and count into the totals; the rest are good retail practices.
inline constexpr int last_risk_factor = 27;

/// The form in use.
const CfpEdition& cfp_edition_58();
/// The superseded form, whose items and order numbers differ.
const CfpEdition& cfp_edition_56();

} // namespace korvane
