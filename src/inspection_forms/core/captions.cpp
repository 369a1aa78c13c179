/*
 * Words the title of the inspection screen from the report's kind, type and facility. The three
 * public functions serve different moments and share the helpers above them, so a change in a
 * helper shows in several titles. A report being modified is marked as such in each of them.
 */
#include "inspection_forms/core/captions.h"

#include "inspection_forms/core/form_kind.h"

namespace korvane {
namespace {

QString facility_text(const InspectionHeader& header)
{
    // A sub-facility number of 0 means the whole establishment: "Oak Inn" alone, but "Oak Inn;
    // Sub-Facility: Bar" for a number above 0.
    return header.name.trimmed() + (header.sub_num > 0 ? "; Sub-Facility: " + header.sub_desc.trimmed() : QString());
}

QString typed_caption(const QString& kind_word, const Inspection& report)
{
    // With the word "Lodging" and the type "Full" this gives "Lodging Full Inspection: Oak Inn".
    return kind_word + u' ' + report.zinspection_type + " Inspection: " + facility_text(report.current_insp);
}

QString modify_text(const Kind& kind)
{
    return kind.short_name + " Inspection (Modify): ";
}

} // namespace

QString opening_caption(const Inspection& report, bool modifying)
{
    const InspectionHeader& header = report.current_insp;
    if (report.kind->is_plan_review)
        return modifying ? "Plan Review For (Modify): " + header.name.trimmed() : "Plan Review For:";
    return modifying ? modify_text(*report.kind) + header.name.trimmed() + "; " + header.sub_desc.trimmed()
                     : report.kind->short_name + " Inspection For:";
}

QString selected_caption(const Inspection& report, bool modifying)
{
    const InspectionHeader& header = report.current_insp;
    if (report.kind->is_plan_review)
        return (modifying ? "Plan Review For (Modify): " : "Plan Review For: ") + header.name.trimmed();
    // A modification says so for as long as it is open, since its save replaces the saved report.
    return modifying ? modify_text(*report.kind) + facility_text(header)
                     : typed_caption(report.kind->short_name, report);
}

QString edited_caption(const Inspection& report, bool modifying)
{
    // The form supplies its own wording here, where selected_caption uses the kind's short name.
    const FormKind& form = form_kind(*report.kind);
    if (!modifying)
        return typed_caption(form.edited_word, report);
    // The form's own modify text is used only with a sub-facility; otherwise the wording is the
    // same as in selected_caption.
    return (report.current_insp.sub_num > 0 ? form.edited_modify_text : modify_text(form.kind)) +
           facility_text(report.current_insp);
}

} // namespace korvane
