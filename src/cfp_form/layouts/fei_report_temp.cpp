/*
 * Lays out the CFP inspection form as a document, either filled from a record or blank for use
 * with a pen. Both entry points pack their arguments into a Content for lay_out(), which adds the
 * parts from the top down: heading, establishment, two blocks of items, recalls and signatures. A
 * null record pointer is what makes the form blank, so code that reads the record tests it first.
 * The item columns are drawn straight onto the pager's sheet, while the other bands are added
 * through the pager.
 */
#include "cfp_form/layouts/fei_report_temp.h"

#include "cfp_form/core/cfp_editions.h"
#include "cfp_form/core/cfp_items.h"
#include "printing/pager.h"
#include "records/text.h"
#include "widgets/picture_slot.h"
#include "widgets/theme.h"

namespace korvane {
namespace {

constexpr char title[] = "Food Establishment Inspection Report";
constexpr qreal column_gap = 8;
constexpr TextStyle item_style{.size = 7};
constexpr TextStyle heading_style{.size = 7, .bold = true, .color = print_style::accent};
constexpr TextStyle mark_style{.size = 7, .bold = true};
constexpr TextStyle out_style{.size = 7, .bold = true, .color = colors::danger};
constexpr TextStyle choices_style{.size = 6.5, .color = print_style::grey};

/// What the page is filled with; no record on the blank form.
struct Content {
    // The reference and the record pointer borrow from the caller, so a Content must not outlive
    // the call that built it.
    const Setup& setup;
    const CfpRecord* record = nullptr;
    QByteArray signature;
};

// OUT is not among a judged item's options, so IN and OUT are written first and the options follow
// without their leading IN. Item 2 gives "IN  OUT  N/A"; item 1, which is not in the judged table,
// gives just "IN  OUT".
QString choices_on_paper(int number)
{
    QStringList choices = {"IN", "OUT"};
    if (const JudgedItem* judged = find_judged_item(number)) {
        for (const int option : judged->options.mid(1))
            choices << cfp_status_text(option);
    }
    return choices.join("  ");
}

// The caption takes what the status leaves of 244, so the shares add up to 297 on both forms: 15 +
// 52 + 192 + 24 + 14 with a record, 15 + 70 + 174 + 24 + 14 without. The column heading is built
// here too, which keeps it in line with the items.
Band item_line(const Content& content, const QString& number, const Paragraph& status, const QString& caption,
               const QString& cos, const QString& repeat, const TextStyle& style)
{
    const qreal status_share = content.record ? 52 : 70; // on paper, the choices are circled with a pen
    return {.cells = {{number, 15, style, Qt::AlignCenter},
                      {status.text, status_share, status.style, Qt::AlignCenter},
                      {caption, 244 - status_share, style, Qt::AlignVCenter},
                      {cos, 24, style, Qt::AlignCenter},
                      {repeat, 14, style, Qt::AlignCenter}},
            .framed = true,
            .padding = 2};
}

Band item_band(const Content& content, int number)
{
    const CfpItem item = content.record ? content.record->item(number) : CfpItem();
    const Paragraph marked{cfp_status_text(item.status), item.status == CfpStatus::out ? out_style : mark_style};
    return item_line(content, QString::number(number),
                     content.record ? marked : Paragraph{choices_on_paper(number), choices_style},
                     cfp_item_caption(number), item.cos ? "X" : "", item.repeat ? "X" : "", item_style);
}

Band column_heading(const Content& content)
{
    Band band = item_line(content, {}, {"Status", heading_style}, "Item", "COS", "R", heading_style);
    band.fill = print_style::tint;
    return band;
}

/// The items from `first` to `last` under a heading, in two columns.
void add_items(Pager& pager, const Content& content, const QString& heading, int first, int last)
{
    pager.add({.cells = {{heading, 1, {.size = 9, .bold = true, .color = print_style::accent}}}, .space_before = 3});

    // Reserving nothing only tells where the columns start and how wide they may be. They are
    // drawn side by side by hand, so the height of the longer one is reserved at the end; without
    // that, the next band would be laid over them.
    const QRectF start = pager.reserve(0);
    const qreal width = (start.width() - column_gap) / 2;
    // With an odd number of items the right column gets the extra one: 1 to 9 would give a middle
    // of 4, so 1 to 4 on the left and 5 to 9 on the right.
    const int middle = (first + last - 1) / 2; // the longer captions come first
    qreal height = 0;
    for (const bool left : {true, false}) {
        QPointF place(left ? start.left() : start.right() - width, start.top());
        place.ry() += draw_band(pager.sheet(), column_heading(content), place, width);
        for (int number = left ? first : middle + 1; number <= (left ? middle : last); ++number)
            place.ry() += draw_band(pager.sheet(), item_band(content, number), place, width);
        height = std::max(height, place.y() - start.top());
    }
    pager.reserve(height);
}

// An empty text still gets its labelled box, which leaves room to write on the blank form.
Band fields(std::initializer_list<std::tuple<QString, QString, qreal>> entries)
{
    Band band{.framed = true, .padding = 2};
    for (const auto& [label, text, share] : entries)
        band.cells.push_back({.text = text, .share = share, .style = print_style::small, .label = label});
    return band;
}

void add_establishment(Pager& pager, const Content& content)
{
    const CfpRecord r = content.record ? *content.record : CfpRecord();
    // A filled form prints a count of zero as "0", while the blank form leaves the box empty.
    const auto total = [&](int value) { return content.record ? QString::number(value) : QString(); };
    // The shares in each of the three rows add up to 10, so their edges line up: 4 + 1.5 in this
    // row ends where the 5.5 of the address and of the license holder ends.
    pager.add(fields({{"Establishment", join_filled({r.name, r.sub_desc}, " - "), 4},
                      {"License Number", r.estab, 1.5},
                      {"Report Number", r.rptnumber, 1.5},
                      {"Date", date_text(r.insp_date), 1.5},
                      {"Time", r.insp_time, 1.5}}));
    pager.add(fields({{"Address", join_filled({r.addr, r.city, join_filled({r.state, r.zip})}, ", "), 5.5},
                      {"Telephone", r.phone, 1.5},
                      {"Purpose", r.purpose, 1.5},
                      {"Risk Category", r.risk, 1.5}}));
    pager.add(fields({{"License Holder", join_filled({r.o_corp, join_filled({r.ofname, r.olname})}, ", "), 5.5},
                      {"Risk Factors Out", total(r.risk_factors), 1.5},
                      {"Repeat Risk Factors", total(r.repeat_factors), 3}}));
}

void add_signatures(Pager& pager, const Content& content)
{
    // The inspector's stored signature needs both a filled form and the setup's consent. The name
    // and title go on a filled form either way.
    const bool signs = content.record && content.setup.dosign;
    const QString inspector = content.record ? join_filled({content.setup.insp, content.setup.title}, ", ") : QString();
    const auto place = [](const QString& role, const QByteArray& picture) {
        return Cell{.text = role, .style = print_style::label, .image = decode_picture(picture), .image_height = 26};
    };
    pager.add({.cells = {place("Person in Charge (signature)", content.signature),
                         place(join_filled({"Inspector (signature)", inspector}, ": "),
                               signs ? content.setup.insp_sign : QByteArray())},
               .framed = true,
               .padding = 2,
               .keep_with_previous = true});
}

Document lay_out(const Content& content)
{
    const Setup& setup = content.setup;
    Pager pager({.title = "CFP Form",
                 .margin = 28,
                 .footer = "IN: in compliance    OUT: not in compliance    N/A: not applicable    N/O: not observed    "
                           "COS: corrected on site    R: repeat"});
    Band heading{
        .cells = {{.text = title,
                   .share = 300,
                   .style = {.size = 14, .bold = true, .color = print_style::accent},
                   .more = {{"Conference for Food Protection risk-factor form", print_style::note}}},
                  {.text = setup.name,
                   .share = 220,
                   .style = print_style::strong,
                   .align = Qt::AlignRight,
                   .more = {{setup.name2, print_style::note},
                            {join_filled({setup.address, setup.city, setup.fone}, ", "), print_style::label}}}}};
    // The logo goes in front only if its bytes decode to an image; otherwise the heading keeps its
    // two cells.
    if (const QImage logo = decode_picture(setup.logo); !logo.isNull())
        heading.cells.insert(heading.cells.begin(), {.share = 44, .image = logo, .image_height = 30});
    pager.add(heading);

    add_establishment(pager, content);
    add_items(pager, content, "Foodborne Illness Risk Factors and Public Health Interventions", 1, last_risk_factor);
    add_items(pager, content, "Good Retail Practices", last_risk_factor + 1, CfpRecord::item_count);

    // simplified() turns line breaks in the recalls into single spaces, so they run on as one
    // paragraph.
    Band recalls = fields({{"Food Recalls", content.record ? content.record->food_recall.simplified() : QString(), 1}});
    recalls.space_before = 6;
    pager.add(recalls);
    add_signatures(pager, content);
    return std::move(pager).finish();
}

} // namespace

Document cfp_page(const Setup& setup, const CfpRecord& record, const QByteArray& signature)
{
    return lay_out({setup, &record, signature});
}

Document blank_cfp_page(const Setup& setup)
{
    return lay_out({setup});
}

} // namespace korvane
