#pragma once

#include "inspection_forms/core/subfacilities.h"
#include "records/establishment.h"
#include "records/inspection.h"

namespace korvane {

/// What is put on a report.
struct Facility {
    Establishment establishment;
    Directory directory = Directory::licensed;
    /// Set if the establishment is divided; a blank one stands for the establishment as a whole.
    std::optional<Subfacility> subfacility;
    QStringList sources; ///< The reports that pass their open orders on, if not the last one alone.

    std::optional<int> sub_num() const { return subfacility ? std::optional(subfacility->facility_id) : std::nullopt; }
};

/// Copies the directory's record into the header. The orders issued so far follow it.
void put_on_report(Inspection& report, const Facility& facility);

/// Replaces the carried orders, and a pool report's pools and operator, by those of the facility's last inspection.
/// Asks first where the report's type calls for it, and says how much was found.
void carry_forward(Installation& site, Inspection& report, const Facility& facility, bool modifying);

/// Says how many orders a plan review carries. Unless it is a full one they may be declined, which the report then
/// says.
void offer_carried_orders(Prompts& prompts, Inspection& plan_review);

/// Fills the header's licence categories and their expiry from those that its establishment holds now.
void get_categories(Database& db, Inspection& report);

} // namespace korvane
