/*
 * Holds the wording and the choices for the 58 items of the CFP form, split between two tables
 * that share no number. The 24 items that an inspector marks are in a vector with their options
 * and help hints; the captions of the other 34 are in a hash. The screen is built by walking the
 * vector, while the printed page asks for captions and status texts by number.
 */
#include "cfp_form/core/cfp_items.h"

#include "records/inspection.h"

namespace korvane {

// Order matters here: the CFP screen adds its rows in this sequence, which is also how the focus
// moves from one to the next. It takes its first help position from the front entry, so the table
// must not be empty. The vector is built once, at the first call, and lives on, so pointers to its
// entries can be kept, as the screen does.
const std::vector<JudgedItem>& judged_items()
{
    using namespace CfpStatus;
    constexpr const char* two = "Select 1 or 2.";
    constexpr const char* three = "Select 1, 2, or 3.";
    // Each list of options starts with `in`, which the blank form relies on when it drops the
    // first entry and writes IN and OUT itself. The place in the list decides the number key: 2
    // means not observed for item 6 but not applicable for item 9. `out` must stay off these
    // lists, because the screen has no button for it and a number key looks up its button by
    // status. Help keys are numbered apart from the items: item 6 uses "4".
    static const std::vector<JudgedItem> items = {
        {2, "2.  Certified food manager, duties", {in, not_applicable}, {"1a", two}, {"2", two}, 525},
        {6, "6.  Proper eating, tasting, drinking, or tobacco use", {in, not_observed}, {"4", two}, {"4", two}, 525},
        {7, "7.  No discharge from eyes, nose, and mouth", {in, not_observed}, {"5", two}, {"5", two}, 525},
        {8, "8.  Hands clean & properly washed", {in, not_observed}, {"6", two}, {"6", two}, 525},
        {9,
         "9.  No bare hand contact with RTE foods or approved alternate method properly followed",
         {in, not_applicable, not_observed},
         {},
         {"7", three},
         525},
        {12,
         "12.  Food received at proper temperature",
         {in, not_applicable, not_observed},
         {"10", three},
         {"10", three},
         525},
        {14,
         "14.  Required records available: shellstock tags, parasite destruction",
         {in, not_applicable, not_observed},
         {"12", three},
         {"12", three},
         525},
        {15, "15.  Food separated & protected", {in, not_applicable, not_observed}, {"13", two}, {"12", three}, 525},
        {16, "16.  Food-contact surfaces: cleaned & sanitized", {in, not_applicable}, {"14", two}, {"14", two}, 525},
        {18,
         "18.  Proper cooking time & temperature",
         {in, not_applicable, not_observed},
         {"16", three},
         {"16", three},
         525},
        {19,
         "19.  Proper reheating procedures for hot holding",
         {in, not_applicable, not_observed},
         {"17", three},
         {"17", three},
         525},
        {20,
         "20.  Proper cooling time & temperatures",
         {in, not_applicable, not_observed},
         {"18", three},
         {"18", three},
         525},
        {21,
         "21.  Proper hot holding temperatures",
         {in, not_applicable, not_observed},
         {"19", three},
         {"19", three},
         525},
        {22, "22.  Proper cold holding temperatures", {in, not_applicable}, {"20", two}, {"20", two}, 525},
        {23,
         "23.  Proper date marking & disposition",
         {in, not_applicable, not_observed},
         {"21", three},
         {"21", three},
         7},
        {24,
         "24.  Time as a public health control; procedures & record",
         {in, not_applicable, not_observed},
         {"22", three},
         {"22", three},
         7},
        {25,
         "25. Consumer Advisory for Raw or Undercooked Foods",
         {in, not_applicable},
         {"21", three},
         {"21", three},
         7,
         false},
        {26,
         "26. Pasteurized Foods Used; Prohibited Foods Not Offered.",
         {in, not_applicable},
         {"22", three},
         {"22", three},
         7,
         false},
        {27, "27.  Food additives: approved & properly used", {in, not_applicable}, {"25", two}, {"25", two}, 7},
        {29,
         "29.  Compliance with variance, specialized process, & HACCP plan",
         {in, not_applicable},
         {"27", two},
         {"27", two},
         7},
        {30, "30. Pasteurized eggs used when required", {in, not_applicable}, {"19", three}, {"19", three}, 525},
        {32,
         "32.  Variance obtained for specialized processing methods",
         {in, not_applicable},
         {"20", two},
         {"20", two},
         525},
        {34,
         "34.  Plant food properly cooked for hot holding",
         {in, not_applicable, not_observed},
         {"21", three},
         {"21", three},
         7},
        {35, "35.  Approved thawing methods used", {in, not_applicable, not_observed}, {"22", three}, {"22", three}, 7},
    };
    return items;
}

const JudgedItem* find_judged_item(int number)
{
    const auto found = std::ranges::find(judged_items(), number, &JudgedItem::number);
    return found == judged_items().end() ? nullptr : &*found;
}

// A judged caption carries its number, so the text after the first period is taken and trimmed:
// "2.  Certified food manager, duties" gives "Certified food manager, duties". Later periods
// survive, because section() without an end runs to the end of the string. A judged caption
// without a period after its number would come back empty.
QString cfp_item_caption(int number)
{
    if (const JudgedItem* item = find_judged_item(number))
        return item->caption.section(u'.', 1).trimmed();

    // These are the numbers absent from the judged table, and together the two tables cover 1 to
    // 58 once each. An entry for a judged number would never be reached here, as that table is
    // asked first.
    static const QHash<int, QString> automatic = {
        {1, "Person in charge present, knowledgeable, performs duties"},
        {3, "Employee illness: knowledge, responsibilities & reporting"},
        {4, "Proper use of restriction & exclusion"},
        {5, "Procedures for vomiting & diarrheal events"},
        {10, "Handwashing sinks supplied & accessible"},
        {11, "Food obtained from approved sources"},
        {13, "Food in good condition, safe & unadulterated"},
        {17, "Proper disposition of returned & unsafe food"},
        {28, "Toxic substances identified, stored & used properly"},
        {31, "Water & ice from an approved source"},
        {33, "Proper cooling methods; adequate equipment"},
        {36, "Thermometers provided & accurate"},
        {37, "Food properly labeled; original container"},
        {38, "Insects, rodents & animals not present"},
        {39, "Contamination prevented in preparation & storage"},
        {40, "Personal cleanliness"},
        {41, "Wiping cloths properly used & stored"},
        {42, "Washing fruits & vegetables"},
        {43, "In-use utensils properly stored"},
        {44, "Utensils, equipment & linens stored, dried & handled"},
        {45, "Single-use articles properly stored & used"},
        {46, "Gloves used properly"},
        {47, "Surfaces cleanable, properly designed & used"},
        {48, "Warewashing facilities maintained; test strips"},
        {49, "Non-food-contact surfaces clean"},
        {50, "Hot & cold water available; adequate pressure"},
        {51, "Plumbing installed; proper backflow devices"},
        {52, "Sewage & waste water properly disposed"},
        {53, "Toilet facilities constructed, supplied & cleaned"},
        {54, "Garbage & refuse properly disposed"},
        {55, "Physical facilities installed, maintained & clean"},
        {56, "Adequate ventilation & lighting; designated areas"},
        {57, "Compliance with smoking rules"},
        {58, "Compliance with licensing & plan review"},
    };
    // A number in neither table gives an empty caption.
    return automatic.value(number);
}

QString cfp_status_text(int status)
{
    // The status number is the index, so the order has to follow the values of CfpStatus.
    static const QStringList texts = {"", "IN", "OUT", "N/A", "N/O"};
    // value() answers an index outside the list with an empty string, where operator[] would be
    // undefined.
    return texts.value(status);
}

} // namespace korvane
