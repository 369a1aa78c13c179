#pragma once

#include "records/installation.h"

namespace korvane {

/// A part of an establishment that is inspected on reports of its own: a row of `subfacility`.
struct Subfacility {
    qint64 rowid = 0;
    QString estab;
    int facility_id = 0; ///< Its number within the establishment and the type.
    int master_id = 0;   ///< Its type, which is the number of a kind of inspection.
    QString desc;
    bool isdeleted = false; ///< Marked for deletion; it counts everywhere until that is settled.

    KORVANE_FIELDS(rowid, estab, facility_id, master_id, desc, isdeleted)
};

struct SubfacilityType {
    int master_id = 0;
    QString master_desc;

    KORVANE_FIELDS(master_id, master_desc)
};

std::vector<SubfacilityType> subfacility_types(Database& db);
/// In the order in which they were added.
std::vector<Subfacility> subfacilities(Database& db, const QString& estab, int master_id);

/// The number after the highest that a sub-facility or a stored report of this type has, so that no old report comes to
/// count for the new one. If that would be above 99, tells the user.
std::optional<int> next_subfacility_number(Installation& site, const QString& estab, int master_id);
/// Adds it if it has no rowid yet.
void store_subfacility(Database& db, const Subfacility& subfacility);
/// If any is marked for deletion, asks, and deletes those or takes their marks away.
void settle_subfacility_marks(Installation& site, const QString& estab, int master_id);

} // namespace korvane
