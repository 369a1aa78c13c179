#include "inspection_forms/core/open_report.h"

#include "cfp_form/core/cfp_calculation.h"
#include "inspection_forms/core/captions.h"
#include "inspection_forms/core/history.h"
#include "inspection_forms/core/orders.h"
#include "inspection_forms/core/save_report.h"
#include "platform/failure.h"
#include "records/stored_report.h"
#include "report_programs/inspection_report/layouts/inspection_report.h"

namespace korvane {
namespace {

Inspection started_report(Installation& site, const InspectionStart& start)
{
    if (start.kind->is(KindId::food))
        site.prompts().notice("Loading data...");
    if (!start.modifying) {
        return {.kind = start.kind,
                .current_insp = {.rptnumber = start.lcrptnum,
                                 .inspdate = start.inspection_date,
                                 .time = start.inspection_time,
                                 .insptype = start.insp_option,
                                 .archve = start.kind->is_plan_review},
                .zinspection_type = inspection_type_word(start.insp_option)};
    }
    auto stored = load_inspection(site.db(), *start.kind, start.lcrptnum);
    if (!stored)
        throw Failure(QString("The report %1 is no longer in the database.").arg(start.lcrptnum));
    weigh_orders(site.db(), *start.kind, stored->current_orders, Reweigh::all);
    weigh_orders(site.db(), *start.kind, stored->past_orders, Reweigh::all);
    return *stored; // with its CFP form, which the CFP screen brings up to date with the orders as on a new report
}

/// The beginning of the sentence on the orders that a saved report carries; it has at least one.
QString loaded_orders_text(int reissued, int cleared, bool plural_for_one_cleared)
{
    const auto orders = [](bool plural) { return plural ? QString("orders") : QString("order"); };
    const int first = reissued > 0 ? reissued : cleared;
    const QString there = (first == 1 ? "There is " : "There are ") + QString::number(first);
    if (reissued == 0 || cleared == 0)
        return there + (reissued > 0 ? " reissued " : " cleared ") + orders(first > 1);
    return there + (reissued == 1 && cleared > 1 ? " reissued order and " : " reissued and ") +
           QString::number(cleared) + " cleared " + orders(cleared > 1 || (reissued > 1 && plural_for_one_cleared));
}

} // namespace

OpenReport::OpenReport(Installation& site, const InspectionStart& start)
    : site(site), form(form_kind(*start.kind)), modifying(start.modifying), report(started_report(site, start)),
      zcaption(opening_caption(report, modifying)), archive_(site, modifying ? &report : nullptr, report_document)
{
    if (!modifying)
        return;

    const bool divided =
        header().sub_num > 0 || !subfacilities(site.db(), header().licennum, form.kind.number()).empty();
    previous_cos =
        History(site.db(), report, divided ? std::optional(header().sub_num) : std::nullopt, true).previous_cos();
    site.prompts().notice(form.loaded_notice);
    if (form.is_plan_review())
        offer_carried_orders(site.prompts(), report);
    else
        announce_loaded_orders();
}

void OpenReport::select(const Facility& facility)
{
    // Worked on a copy, so that a failure leaves no report that is half about one establishment and half about another.
    Inspection next = report;
    put_on_report(next, facility);
    const QString caption = selected_caption(next, modifying);
    site.prompts().notice("Establishment Saved To Report...");
    carry_forward(site, next, facility, modifying);
    previous_cos = History(site.db(), next, facility.sub_num(), modifying).previous_cos();

    report = std::move(next);
    zcaption = caption;
    archive_.withdraw(); // and a save writes the PDF anew: the report stays as savable as it was
}

bool OpenReport::may_print() const
{
    const bool chosen = !report.current_insp.licennum.isEmpty();
    if (!chosen) {
        site.prompts().message("You must choose an establishment for this report before printing.", "Print Error",
                               Severity::critical);
    }
    return chosen;
}

FinalReport OpenReport::final_for_printing()
{
    get_categories(site.db(), report);
    return finalize(report);
}

void OpenReport::printed(const FinalReport& printed_report, const Document& document)
{
    report_created_ = true;
    cfp_preview_due_ = false;
    archive_.printed(printed_report, document);
}

OpenReport::Closing OpenReport::close(const std::function<bool()>& complete_cfp_form)
{
    if (!report_created_) {
        const bool quit =
            site.prompts().confirm({.text = "You have not previewed this report and cannot save the file. Do you want "
                                            "to close this report session?",
                                    .title = "Quit Report",
                                    .preset = Answer::no}); // a hurried Enter must not throw the inspection away
        return quit ? Closing::discarded : Closing::stays_open;
    }

    switch (site.prompts().ask({"Do you want to save this report?", "Quit Report", Buttons::yes_no_cancel})) {
    case Answer::yes:
        // Once asked for, the form is to be seen on a preview before the save, also if it was completed without one.
        if (const bool wanted = cfp_form_wanted(); wanted || (cfp_preview_due_ && site.setup().fei_form)) {
            site.prompts().message(wanted ? "The CFP form has items without a status. Complete the form and preview "
                                            "the report before it is saved."
                                          : "The report has not been previewed since the CFP form was completed. "
                                            "Preview the report before it is saved.",
                                   "CFP Form");
            cfp_preview_due_ = true;
            if (!complete_cfp_form() || cfp_preview_due_ || cfp_form_wanted())
                return Closing::stays_open;
        }
        save();
        return Closing::saved;
    case Answer::no:
        archive_.discard();
        return Closing::discarded;
    default:
        return Closing::stays_open;
    }
}

void OpenReport::announce_loaded_orders() const
{
    const int reissued = int(std::ranges::count(report.past_orders, OrderCode::reissued, &Order::ord_code));
    const int cleared = int(report.past_orders.size()) - reissued;
    if (report.past_orders.empty()) {
        site.prompts().message("There are no outstanding violations for this establishment.", "No Orders Found",
                               Severity::question);
        return;
    }
    site.prompts().message(loaded_orders_text(reissued, cleared, form.plural_for_one_cleared) +
                               " for this establishment.",
                           reissued == 1 && cleared > 1 ? "Order Found" : "Orders Found", Severity::question);
}

bool OpenReport::cfp_form_wanted() const
{
    return report.kind->is(KindId::food) && site.setup().fei_form && !is_complete(current_cfp_form(report));
}

void OpenReport::save()
{
    // The CFP form is stored as the PDF prints it. A modified report that was saved without one gets one only from the
    // CFP screen or for the PDF.
    FinalReport saved = finalize(report);
    date_stored_orders(saved, modifying);
    if (modifying && !report.fei_report && !site.setup().fei_form)
        saved.fei_report.reset();
    archive_.save(saved, [&] { save_report(site.db(), saved, modifying); });
    header() = saved.current_insp_final; // with its counts, for what is offered after the save
}

} // namespace korvane
