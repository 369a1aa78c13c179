#pragma once

#include <QList>
#include <QString>
#include <vector>

namespace korvane {

/// What pointing at a control of the CFP screen brings up.
struct CfpHint {
    QString help_key;
    QString message;
};

/// An item that the inspector marks on the CFP screen.
struct JudgedItem {
    int number;
    QString caption;    ///< With the number in front.
    QList<int> options; ///< The statuses on offer. The keys 1, 2 and 3 stand for them in this order.
    CfpHint caption_hint;
    CfpHint options_hint;
    int help_left; ///< Where the help window stands for this item, in pixels.
    bool required = true;
};

const std::vector<JudgedItem>& judged_items();
/// Null for an item that only the orders decide.
const JudgedItem* find_judged_item(int number);

/// The subject of item 1 to 58, without its number.
QString cfp_item_caption(int number);
/// "IN", "OUT", "N/A" or "N/O"; empty for an unmarked item.
QString cfp_status_text(int status);

} // namespace korvane
