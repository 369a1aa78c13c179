#pragma once

#include "records/inspection.h"

namespace korvane {

enum class ReportRun { live, reprint };

/// A report as it is printed and saved: sorted and counted, without what is marked deleted, and with every row under
/// the report's number and establishment.
struct FinalReport {
    const Kind* kind = nullptr;
    InspectionHeader current_insp_final; ///< With the priority counts or the score.
    std::vector<Order> past_orders_cleared;
    std::vector<Order> past_orders_final; ///< Carried and still open.
    std::vector<Order> current_orders_final;
    std::vector<Reading> current_food_san_final;
    std::vector<Reading> current_foodtemp_final;
    std::optional<CfpRecord> fei_report;
    std::vector<PoolData> temp_pool_data_final;
    PoolOperator pool_cpo_final;
    QByteArray signature;

    int pa_count = 0, pb_count = 0, pnone_count = 0; ///< Food: the open orders of priority 1, 2, and 3 or none.
    int sum_severity_current = 0, sum_severity_past = 0;
    /// Lodging: the score that is printed.
    int sum_severity_total() const { return 100 - sum_severity_current - sum_severity_past; }

    QString zinspection_type;
    QString zhazard;            ///< The risk as a word.
    QString zclosure_statement; ///< How the report was delivered.
    QString zaddress_block;
    QString zpast_comment; ///< The sentence above the orders that were not corrected.
    QString order_statement;
    QString doc_title, subject;
};

FinalReport finalize(const Inspection& report, ReportRun run = ReportRun::live);

} // namespace korvane
