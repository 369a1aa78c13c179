#pragma once

#include "inspection_forms/core/carry_forward.h"
#include "inspection_forms/core/form_kind.h"
#include "inspection_forms/core/inspection_start.h"
#include "report_programs/inspection_report/core/archive_copy.h"

namespace korvane {

/// The report on an inspection screen, from its start to its save. The pages edit `report` directly; nothing of it
/// reaches the database before close().
class OpenReport {
public:
    enum class Closing { stays_open, discarded, saved };

    /// Starts a new report, or loads the saved one and says what it carries. Throws Failure if that one is gone.
    OpenReport(Installation& site, const InspectionStart& start);
    Q_DISABLE_COPY_MOVE(OpenReport)

    Installation& site;
    const FormKind& form;
    const bool modifying;
    Inspection report;
    std::vector<Order> previous_cos;
    QString zcaption; ///< The screen's title.

    InspectionHeader& header() { return report.current_insp; }

    /// Puts the facility on the report and carries its open orders forward. What was previewed before is no longer in
    /// the archive, but the report may still be saved if it was previewed.
    void select(const Facility& facility);

    /// Whether the report has an establishment. If not, the user has been told.
    bool may_print() const;
    /// What is to be printed now.
    FinalReport final_for_printing();
    /// The inspector has seen `document`: it goes to the archive, and the report may be saved.
    void printed(const FinalReport& printed_report, const Document& document);

    /// Asks what is to become of the report, and does that. If the save throws, all is as it was.
    ///
    /// A food report whose CFP page is printed is saved only with every item of its form that the inspector must judge
    /// marked: an item that an order put out of compliance is the inspector's again once that order is gone. If one
    /// is unmarked, the user is told and `complete_cfp_form` is to have the form completed and the report printed; if
    /// it returns false, the report stays open. Until a print follows, every save asks for the form so again.
    Closing close(const std::function<bool()>& complete_cfp_form);

private:
    void announce_loaded_orders() const;
    /// Whether the CFP page would be printed with an item unmarked that the inspector must judge.
    bool cfp_form_wanted() const;
    void save();

    ArchiveCopy archive_;
    bool report_created_ = false;  ///< Previewed at least once.
    bool cfp_preview_due_ = false; ///< The save asked for the CFP form, and no preview has shown it since.
};

} // namespace korvane
