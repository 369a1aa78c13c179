/*
 * Holds the marking advice for items of the CFP form and looks it up by item key. The table is
 * built once, on the first call, and is only read after that. An item's advice is a list of
 * paragraphs: a note on what the item covers comes first where there is one, followed by when to
 * use the marks.
 */
#include "cfp_form/core/cfp_help_texts.h"

#include <QHash>

namespace korvane {

// The key is matched exactly, letter and case included: "1a" finds its text, while "1" and "1A" do
// not. Keys are strings and not numbers because of such items.
QStringList cfp_help_text(const QString& key)
{
    // Shared by items 4 and 5, so a change here changes both. It must stay above the table, which
    // copies it while it is being built.
    static const QStringList no_workers = {"Mark N/O only when no food workers are present at the time of inspection."};
    // Within an item, a comma between literals starts a new paragraph, while literals without one
    // are joined into a single paragraph. A lost comma would therefore run two paragraphs together
    // without an error, and a wrapped line needs its space before the closing quote. Item 16, for
    // example, has seven or fewer literals but exactly four paragraphs. The file must stay UTF-8,
    // as QString reads the degree signs that way.
    static const QHash<QString, QStringList> texts = {
        {"1a",
         {"Mark IN when the establishment employs at least one full-time certified food manager approved by Ellesmoor, "
          "and that manager carries out the required duties.",
          "Mark N/A when the operation is exempt from the certified food manager requirement."}},
        {"4", no_workers},
        {"5", no_workers},
        {"6",
         {"Mark IN when employees are seen to wash their hands properly and whenever they should.",
          "Mark N/O only when no food workers are present. When workers are present and do not wash their hands before "
          "handling food, the item is OUT: issue the order."}},
        {"7",
         {"Mark IN when employees use utensils or gloves for ready-to-eat food, or follow an approved alternate "
          "method.",
          "Mark N/A when the establishment handles no exposed ready-to-eat food.",
          "Mark N/O when it does, but none is handled during the inspection."}},
        {"10",
         {"Mark N/A when the establishment receives no food that needs temperature control.",
          "Mark N/O when no such food is delivered during the inspection."}},
        {"12",
         {"Note: this item covers shellstock tags, and the freezing records of fish that is served raw or undercooked.",
          "Mark N/A when the establishment serves neither shellstock nor raw or undercooked fish.",
          "Mark N/O when it serves them only at times, and there are neither products nor records to check."}},
        {"13", {"Mark N/A when the establishment has no raw animal foods and handles only packaged food."}},
        {"14",
         {"Mark N/A only when there is no equipment and there are no utensils that need cleaning, as where only "
          "packaged food is sold."}},
        {"16",
         {"Note: measure the final cooking temperature of each kind of raw animal food that you can, and record it.",
          "Mark IN when every food measured reached its required temperature for the required time.",
          "Mark N/A when the establishment cooks no raw animal foods.",
          "Mark N/O when no final cooking temperature could be measured during the inspection."}},
        {"17",
         {"Note: this item concerns food that is reheated to be held hot, not food that is reheated for immediate "
          "service.",
          "Mark IN when the food measured reached its required temperature within two hours.",
          "Mark N/A when the establishment reheats no food for hot holding.",
          "Mark N/O when it does, but no reheating was finished during the inspection."}},
        {"18",
         {"Note: cooked food must cool from 135°F to 70°F within two hours, and to 41°F within six hours in all. Food "
          "made from room-temperature ingredients must reach 41°F within four hours.",
          "Mark N/A when the establishment cools no food that needs temperature control.",
          "Mark N/O when it does, but the times and temperatures cannot be established during the inspection."}},
        {"19",
         {"Mark N/A when the establishment holds no food hot.",
          "Mark N/O when it does, but none is being held hot during the inspection."}},
        {"20", {"This item is not marked N/O: wherever food is held cold, its temperature can be measured."}},
        {"21",
         {"Mark N/A when the establishment keeps no opened or prepared ready-to-eat food for more than 24 hours.",
          "Mark N/O when it does, but no such food is on hand during the inspection."}},
        {"22",
         {"Mark N/A when the establishment does not use time alone as a public health control.",
          "Mark N/O when it does, but no food is being held that way during the inspection."}},
        {"25",
         {"Note: this item covers food and color additives, and sulfites on fresh fruit and vegetables.",
          "Mark N/A when the establishment uses no additives or sulfites."}},
        {"27", {"Mark N/A when the establishment uses no process that calls for a variance or a HACCP plan."}},
    };
    // A key that is not in the table, such as "2", gives an empty list, so a caller can tell from
    // that alone that there is no advice. The lookup adds nothing to the table.
    return texts.value(key);
}

} // namespace korvane
