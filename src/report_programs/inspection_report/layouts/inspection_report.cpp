/*
 * Lays out a final report as a printable document. A Pager is set up with page headers and a
 * footer and then takes bands in reading order: establishment facts, orders, readings, pools, free
 * texts and, last, the signatures. Small functions build single cells and bands, and the add_
 * functions hand them to the pager, which is consumed when the document is finished. The kind of
 * report steers which bands and columns appear, so report.kind must be set before anything here
 * runs. A CFP page can be appended to the finished document.
 */
#include "report_programs/inspection_report/layouts/inspection_report.h"

#include "cfp_form/layouts/fei_report_temp.h"
#include "records/text.h"
#include "report_programs/inspection_report/layouts/pool_blocks.h"
#include "report_programs/inspection_report/layouts/report_bands.h"
#include "widgets/picture_slot.h"

namespace korvane {
namespace {

constexpr TextStyle comment_style{.italic = true};

QString report_title(const Kind& kind)
{
    // The short name "Pool" would give "Pool Inspection Report"; a plan review drops the word
    // "Inspection".
    return kind.short_name + (kind.is_plan_review ? " Report" : " Inspection Report");
}

// Puts the name and address between two optional logos. A picture that does not decode is left out
// along with its cell, so no empty box is reserved for it.
Band letterhead(const Setup& setup)
{
    Band band{.cells = {{.text = setup.name,
                         .share = 400,
                         .style = {.size = 12, .bold = true},
                         .align = Qt::AlignVCenter,
                         .more = {{setup.name2, print_style::body},
                                  {join_filled({setup.address, setup.city, setup.fone}, "  ·  "), print_style::note}}}},
              .rule = print_style::accent,
              .padding = 4};
    if (const QImage logo = decode_picture(setup.logo); !logo.isNull()) {
        // Scales the width to an image height of 46, caps it at 130 and adds 12: a 200 by 100 logo
        // gets 46 * 200 / 100 + 12 = 104, a 400 by 100 one 130 + 12 = 142. The null check above
        // also rules out a division by a zero height.
        const qreal width = std::min(46.0 * logo.width() / logo.height(), 130.0) + 12;
        band.cells.insert(band.cells.begin(), {.share = width, .image = logo, .image_height = 46});
    }
    if (const QImage logo = decode_picture(setup.logo2); !logo.isNull())
        band.cells.push_back({.share = 100, .align = Qt::AlignRight, .image = logo, .image_height = 46});
    return band;
}

PageSetup page_setup(const Setup& setup, const FinalReport& report)
{
    const InspectionHeader& header = report.current_insp_final;
    const QString title = report_title(*report.kind);
    // Empty unless the header's review flag is set. The cell is added either way, so the title
    // keeps its share of 5 to 2.
    const QString review = header.review ? "Report under supervisory review" : "";
    return {
        .title = report.doc_title,
        .first_header = {letterhead(setup),
                         {.cells = {{title, 5, print_style::title},
                                    {review, 2, alarm_style, Qt::AlignRight | Qt::AlignVCenter}},
                          .padding = 7}},
        .header = {{.cells = {{title, 1, print_style::section},
                              {report.zaddress_block.section(u'\n', 0, 0), 1, print_style::body, Qt::AlignRight}},
                    .rule = print_style::accent}},
        .footer =
            join_filled({"Report " + header.rptnumber, "Establishment " + header.licennum, report.subject}, "  ·  "),
    };
}

// The first line of zaddress_block is set large and the remaining lines go under it; a block
// without a line break leaves that second part empty. The running header in page_setup uses the
// same first line, so the block must start with the line that identifies the establishment.
void add_establishment(Pager& pager, const FinalReport& report)
{
    const InspectionHeader& h = report.current_insp_final;
    pager.add({.cells = {{.text = report.zaddress_block.section(u'\n', 0, 0),
                          .share = 6,
                          .style = {.size = 11, .bold = true},
                          .label = "Establishment",
                          .more = {{report.zaddress_block.section(u'\n', 1), print_style::body}}},
                         {.text = join_filled({h.o_corp, join_filled({h.ofname, h.olname}), h.fone}, "\n"),
                          .share = 4,
                          .label = "Operator"}},
               .fill = print_style::stripe,
               .framed = true,
               .padding = 4});
    pager.add(facts_band({{"Report Number", h.rptnumber},
                          {"Inspection Type", report.zinspection_type},
                          {"Date", date_text(h.inspdate)},
                          {"Time", h.time},
                          {"Announced", display_text(h.announced_insp)}}));
    pager.add(facts_band({{"Establishment Number", h.licennum},
                          {"License Categories", h.lic_cat, 2},
                          {"License Expires", date_text(h.exp_date)},
                          {"Risk", report.zhazard}}));
    if (report.kind->is(KindId::food) || report.kind->is_plan_review) {
        pager.add(facts_band({{"Certified Food Protection Manager", h.certi_person, 3},
                              {"Certificate Number", h.certi_num},
                              {"Certificate Expires", date_text(h.cfm_date)}}));
    }
    if (report.kind->is(KindId::pool))
        pager.add(pool_operator_band(report.pool_cpo_final));
    if (report.kind->weighs_orders()) {
        Band score = facts_band({{"Deductions for New Orders", QString::number(report.sum_severity_current), 2},
                                 {"Deductions for Uncorrected Orders", QString::number(report.sum_severity_past), 2},
                                 {"Score", QString("%1 of 100").arg(report.sum_severity_total())}});
        // facts_band makes one cell per fact, in order, so the score must stay the last fact for
        // this to restyle the right box.
        score.cells.back().style = print_style::section;
        pager.add(score);
    }
}

// Puts the date first and a line under it for each flag that is set; an order may carry both. A
// flag that is not set contributes an empty text.
Cell compliance_cell(const Order& order)
{
    return {.text = date_text(order.complydate),
            .style = print_style::strong,
            .more = {{order.cos ? "COS: complied on site" : "", print_style::small},
                     {order.cbo ? "CBO: comply before opening" : "", print_style::small}}};
}

// Builds the columns first and then the cells of each row. add_section_table pairs them by index,
// so a column added, dropped or moved here needs the same change in the loop.
void add_orders(Pager& pager, const Kind& kind, const QString& title, const QString& remark,
                const std::vector<Order>& orders)
{
    std::vector<ReportColumn> columns = {{"Order", 96}, {"Requirement and Comment", 310}, {"Comply By", 92}};
    // Kinds that neither are food nor weigh their orders keep three columns. For the others a
    // narrow fourth goes in at index 1, between the order number and the requirement, which is
    // where the loop pushes its tier or weight cell.
    if (kind.is(KindId::food) || kind.weighs_orders())
        columns.insert(columns.begin() + 1, {kind.weighs_orders() ? "Weight" : "Priority", 42, Qt::AlignHCenter});

    std::vector<std::vector<Cell>> rows;
    for (const Order& order : orders) {
        // Only an order whose code differs from OrderCode::issued gets a note under its number
        // with its own inspection date.
        const QString issued = order.ord_code == OrderCode::issued ? "" : "Issued " + date_text(order.inspdate);
        // The reference holds for this pass only, as the next emplace_back may move the rows.
        std::vector<Cell>& cells = rows.emplace_back();
        cells.push_back({.text = order.order_num, .style = print_style::strong, .more = {{issued, print_style::note}}});
        // The tier is text and is compared as such: exactly "1" takes the alarm style, while " 1"
        // with a space would not.
        if (kind.is(KindId::food))
            cells.push_back({.text = order.tier, .style = order.tier == u"1" ? alarm_style : print_style::strong});
        else if (kind.weighs_orders())
            cells.push_back({.text = QString::number(order.wt), .style = print_style::strong});
        cells.push_back({.text = order.ord_desc.trimmed(),
                         .label = order.categ_desc,
                         .more = {{order.comment.trimmed(), comment_style}}});
        cells.push_back(compliance_cell(order));
    }
    add_section_table(pager, title, remark, columns, std::move(rows));
}

// Uncorrected orders come first and are left out entirely when there are none. New orders always
// get a section, even if only to say that none were issued.
void add_all_orders(Pager& pager, const FinalReport& report)
{
    if (!report.order_statement.isEmpty())
        pager.add(text_band(report.order_statement, print_style::strong));
    if (!report.past_orders_final.empty())
        add_orders(pager, *report.kind, "Uncorrected Orders", report.zpast_comment, report.past_orders_final);
    // The return ends the function here, so the two bands below are added only when the list is
    // empty.
    if (!report.current_orders_final.empty())
        return add_orders(pager, *report.kind, "New Orders", {}, report.current_orders_final);
    pager.add(section_band("New Orders"));
    pager.add(text_band("No new orders were issued."));
}

Cell violation_cell(const Reading& reading)
{
    return {.text = display_text(reading.violation), .style = reading.violation ? alarm_style : print_style::body};
}

// Collects the rows of each table before adding its heading, so a report without readings of one
// sort shows no empty table for it. The cells of a row must follow the order of the column list
// passed with them.
void add_readings(Pager& pager, const FinalReport& report)
{
    std::vector<std::vector<Cell>> sanitizers;
    for (const Reading& r : report.current_food_san_final) {
        // The operator is joined only to a concentration that was entered. Without one the text
        // stays empty, and reading_text turns it into the not_entered dash instead of showing a
        // lone operator.
        const QString concentration =
            r.concentrat.trimmed().isEmpty() ? QString() : join_filled({r.operator_, r.concentrat.trimmed()});
        sanitizers.push_back(
            {{r.product}, {r.location}, {reading_text(concentration)}, {reading_text(r.temp)}, violation_cell(r)});
    }
    if (!sanitizers.empty()) {
        add_section_table(
            pager, "Equipment and Surface Sanitizers", {},
            {{"Product", 14}, {"Location", 20}, {"Concentration", 8}, {"Temperature", 7}, {"Violation", 5}},
            std::move(sanitizers));
    }

    std::vector<std::vector<Cell>> temperatures;
    for (const Reading& r : report.current_foodtemp_final)
        temperatures.push_back({{r.product}, {r.location}, {reading_text(r.temp)}, violation_cell(r)});
    if (!temperatures.empty()) {
        add_section_table(pager, "Equipment and Food Temperatures", {},
                          {{"Process/Item", 14}, {"Details", 28}, {"Temperature", 7}, {"Violation", 5}},
                          std::move(temperatures));
    }
}

// A text of nothing but white space is skipped together with its title. The title band opens the
// group, so the text has to be added before end_group.
void add_text_section(Pager& pager, const QString& title, const QString& text)
{
    if (text.trimmed().isEmpty())
        return;
    pager.begin_group({section_band(title)});
    pager.add(text_band(text.trimmed()));
    pager.end_group();
}

// The three priority counts are taken from the report as they stand, while the last two are the
// sizes of its order lists.
Band counts_band(const FinalReport& report)
{
    return facts_band({{"Priority 1", QString::number(report.pa_count)},
                       {"Priority 2", QString::number(report.pb_count)},
                       {"Priority 3", QString::number(report.pnone_count)},
                       {"Uncorrected Orders", QString::number(report.past_orders_final.size())},
                       {"New Orders", QString::number(report.current_orders_final.size())}});
}

Band signatures_band(const Setup& setup, const FinalReport& report)
{
    const InspectionHeader& header = report.current_insp_final;
    const auto signed_by = [](const QString& role, const QByteArray& picture, const QString& name,
                              const QString& more) {
        return Cell{.text = name,
                    .style = print_style::strong,
                    .label = role,
                    .more = {{more, print_style::note}},
                    .image = decode_picture(picture),
                    .image_height = 40};
    };
    // The inspector's stored signature goes in only if setup.dosign is set; the name, title and
    // contact lines are passed on either way. The responsible person's signature comes from the
    // report, not from the setup.
    return {.cells = {signed_by("Responsible Person", report.signature, header.resp_perso, header.person_tit),
                      signed_by("Inspector", setup.dosign ? setup.insp_sign : QByteArray(), setup.insp,
                                join_filled({join_filled({setup.title, setup.area_off}, ", "),
                                             join_filled({setup.inspfone, setup.insp_email}, "  ·  ")},
                                            "\n"))},
            .framed = true,
            .padding = 5};
}

/// The food report's order counts, the delivery sentence and the signatures close a report, on one page. Where they
/// must start a page, they take the band before them along, so that they never stand there alone.
void add_closing(Pager& pager, const Setup& setup, const FinalReport& report)
{
    // The bands are collected before any is added because their keep flags depend on which is
    // first and which is last, and that varies with the setup and the report.
    std::vector<Band> bands;
    if (report.kind->is(KindId::food) && setup.print_count)
        bands.insert(bands.end(), {section_band("Order Count"), counts_band(report)});
    if (!report.zclosure_statement.isEmpty()) {
        Band delivery = text_band(report.zclosure_statement, comment_style);
        delivery.space_before = 8;
        bands.push_back(delivery);
    }
    // Added without a condition, so the list is never empty and front() and back() below are
    // valid.
    bands.push_back(signatures_band(setup, report));

    bands.front().keep_with_previous = true;
    for (Band& band : bands) {
        // Ties each band to the next, except the last. With count title, counts, delivery sentence
        // and signatures the flags are true, true, true, false. Comparing addresses works because
        // moving a band out leaves the vector's elements in place.
        band.keep_with_next = &band != &bands.back();
        pager.add(std::move(band));
    }
}

} // namespace

// The calls run in the order in which the sections appear on paper. add_closing must stay the last
// of them, since its first band holds on to whatever was added before it.
Document inspection_report(const Setup& setup, const FinalReport& report, const std::optional<EstabInfo>& estab_info)
{
    const bool food = report.kind->is(KindId::food);
    Pager pager(page_setup(setup, report));
    add_establishment(pager, report);
    add_all_orders(pager, report);
    add_readings(pager, report);
    for (const PoolData& pool : report.temp_pool_data_final)
        add_pool_block(pager, pool);
    // Needs both a stored entry and its print flag; add_text_section still drops a blank text
    // after that.
    if (estab_info && estab_info->print)
        add_text_section(pager, "Establishment Information", estab_info->info);
    add_text_section(pager, "General Comment", report.current_insp_final.comment);
    add_closing(pager, setup, report);

    // Finishing consumes the pager, so every band must have been added by now. The CFP page joins
    // the finished document instead.
    Document document = std::move(pager).finish();
    // All three must hold: a food report, the setup's fei_form and a present fei_report, which the
    // next line dereferences.
    if (food && setup.fei_form && report.fei_report)
        document.append(cfp_page(setup, *report.fei_report, report.signature));
    return document;
}

Document report_document(Installation& site, const FinalReport& report)
{
    // The establishment's information is read from the database at layout time, by the license
    // number in the report's header, and is not part of the report itself.
    return inspection_report(site.setup(), report, find_estab_info(site.db(), report.current_insp_final.licennum));
}

} // namespace korvane
