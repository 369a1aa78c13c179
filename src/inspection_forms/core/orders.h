#pragma once

#include "records/catalogue.h"
#include "records/inspection.h"

namespace korvane {

struct FinalReport;

/// The choices with which orders are added. They last from one order to the next as far as they are locked.
struct ComplianceChoices {
    QDate complydate;
    bool locked = false; ///< The date is offered again.
    bool cos = false, cos_locked = false;
    bool cbo = false, cbo_locked = false;

    void begin_order(QDate today);
    /// The two marks exclude each other, and a lock goes with its mark.
    void mark_cos(bool on);
    void mark_cbo(bool on);
};

/// Adds a catalogue order to those issued on the report, even if it is among them already.
void issue_order(Inspection& report, const CatalogueOrder& standard, const ComplianceChoices& compliance,
                 const QString& comment);
/// Clears a carried order as of `date`, or reissues it.
void set_cleared(Order& order, bool cleared, QDate date);
/// Gives the orders issued on a report that is being saved the day under which they are stored: the report's, but on a
/// new report of a kind other than food the report's day that was in force when each was added. A carried order,
/// cleared or not, keeps the day of its first issue.
void date_stored_orders(FinalReport& saved, bool modifying);

/// The places in `catalogue` of the orders whose text holds `words`. A blank text finds nothing.
std::vector<int> order_search(const Catalogue& catalogue, const QString& words, Qt::CaseSensitivity sensitivity);

/// A category of an order tree, with the places in the catalogue of the orders below it.
struct OrderBranch {
    QString text;
    std::vector<int> orders;
};

/// The categories by their texts, each with its orders by number. An order without a category is in no tree.
std::vector<OrderBranch> all_orders_tree(const Catalogue& catalogue);
/// The same for the bookmarked orders, by their captions; or with `flat`, one nameless branch that holds them all.
std::vector<OrderBranch> bookmark_tree(const Catalogue& catalogue, bool flat);

} // namespace korvane
