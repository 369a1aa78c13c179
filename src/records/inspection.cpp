/*
 * Gives the words for inspection type codes and the field lists by which a CFP record is read and
 * written by name. The lists hold pointers into the record itself, so they are good only while it
 * lives and stays in place.
 */
#include "records/inspection.h"

#include "database/schema.h"

namespace korvane {

QString inspection_type_word(const QString& insptype)
{
    static const QStringList words = {"Full", "Follow-Up", "Construction", "Partial", "Partial-NOO"};
    // Code "1" gives index 0, "Full". Text that is no number converts to 0, hence index -1, for
    // which value() returns an empty string.
    return words.value(insptype.toInt() - 1);
}

QString stored_type_word(const QString& insptype)
{
    // Code "5" is looked up as "4", which gives "Partial" instead of "Partial-NOO".
    return inspection_type_word(insptype == InspectionType::partial_no_orders ? InspectionType::partial : insptype);
}

QString Order::matched_number() const
{
    return unpadded(order_num);
}

FieldRefs CfpRecord::fields()
{
    FieldRefs all = {
        {"rptnumber", &rptnumber}, {"estab", &estab},         {"name", &name},       {"addr", &addr},
        {"city", &city},           {"state", &state},         {"zip", &zip},         {"phone", &phone},
        {"olname", &olname},       {"ofname", &ofname},       {"o_corp", &o_corp},   {"purpose", &purpose},
        {"risk", &risk},           {"insp_date", &insp_date}, {"sub_num", &sub_num}, {"sub_desc", &sub_desc},
        {"insp_time", &insp_time}, {"trans", &trans},
    };
    std::ranges::move(item_block(), std::back_inserter(all));
    return all;
}

FieldRefs CfpRecord::item_block()
{
    FieldRefs block = {
        {"risk_factors", &risk_factors}, {"repeat_factors", &repeat_factors}, {"food_recall", &food_recall}};
    // Items count from 1 and their numbers are padded to two digits, so item 7 gives status_07,
    // repeat_07 and cos_07. With 58 items, the block has 3 + 58 * 3 = 177 fields.
    for (int number = 1; number <= item_count; ++number) {
        const QString digits = QString::number(number).rightJustified(2, u'0');
        block.push_back({"status_" + digits, &item(number).status});
        block.push_back({"repeat_" + digits, &item(number).repeat});
        block.push_back({"cos_" + digits, &item(number).cos});
    }
    return block;
}

} // namespace korvane
