#pragma once

#include "database/database.h"
#include "records/inspection.h"

namespace korvane {

/// The earlier reports that an open report continues: those of its kind and establishment. Of two reports of one day,
/// the one with the higher number is the newer.
class History {
public:
    /// `sub_num` narrows them to one sub-facility, or with 0 to the reports on the establishment as a whole.
    /// While a report is being modified, the reports before it count, and the report itself for the orders it carries.
    History(Database& db, const Inspection& report, std::optional<int> sub_num, bool modifying);

    /// The newest full, follow-up or partial report, which passes its open orders on. While a report of the scope is
    /// being modified, that is the report itself if it is of such a type: a report made after it would bring its own
    /// orders back onto it.
    std::optional<QString> source_report() const;
    /// Those of `source` that were neither cleared nor complied with on site, by their numbers, marked as reissued.
    /// The report being modified passes on the orders that it carries, reissued or cleared as they were saved; its
    /// own are on it already.
    std::vector<Order> open_orders(const QString& source) const;
    /// The orders still open anywhere at the establishment: those of the source report of each of its sub-facilities
    /// and of the establishment as a whole. Earlier reports count no more, as their orders were taken on or cleared.
    std::vector<Order> establishment_open_orders() const;
    /// The orders that were complied with on site at the newest report of any type.
    std::vector<Order> previous_cos() const;

    std::vector<PoolData> pools(const QString& source) const;
    /// The newest certificate of the sub-facility, or else of the establishment; blank if there is none.
    PoolOperator pool_operator() const;

private:
    /// Of the reports that count, or with `itself` of the report being modified alone.
    std::optional<QString> newest(const QString& condition, bool itself = false) const;
    bool of_subfacility() const { return sub_num_.value_or(0) > 0; }

    Database& db_;
    const Kind& kind_;
    InspectionHeader header_;
    std::optional<int> sub_num_;
    bool modifying_;
};

} // namespace korvane
