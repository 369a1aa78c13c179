/*
 * Reads and stores sub-facilities, numbers new ones, and settles the marks for deletion. Numbering
 * and settling both start from the same list, which includes the marked rows.
 */
#include "inspection_forms/core/subfacilities.h"

#include "records/kind.h"

namespace korvane {

std::vector<SubfacilityType> subfacility_types(Database& db)
{
    return db.all<SubfacilityType>("SELECT * FROM subfacilitymastertype ORDER BY master_id");
}

std::vector<Subfacility> subfacilities(Database& db, const QString& estab, int master_id)
{
    // SQLite's * leaves out an implicit rowid, so it is named. The unary plus keeps SQLite from
    // using an index for the type.
    return db.all<Subfacility>("SELECT rowid, * FROM subfacility WHERE estab = ? AND +master_id = ? ORDER BY rowid",
                               {estab, master_id});
}

std::optional<int> next_subfacility_number(Installation& site, const QString& estab, int master_id)
{
    constexpr int highest_number = 99;
    int highest = site.db().value<int>(
        "SELECT max(sub_num) FROM " + kind(KindId(master_id)).header_table + " WHERE licennum = ?", {estab});
    // Gaps are not filled: with sub-facilities 1 and 2 and a stored report for 5, the next number
    // is 6. A highest of 98 still gives 99; 99 gives none.
    for (const Subfacility& subfacility : subfacilities(site.db(), estab, master_id))
        highest = std::max(highest, subfacility.facility_id);
    if (highest < highest_number)
        return highest + 1;

    site.prompts().message("All 99 sub-facility numbers of this type have been used for this establishment.",
                           "Sub-Facilities", Severity::warning);
    return std::nullopt;
}

void store_subfacility(Database& db, const Subfacility& subfacility)
{
    if (subfacility.rowid == 0)
        db.insert("subfacility", subfacility);
    else
        db.update("subfacility", subfacility, "rowid = ?", {subfacility.rowid});
}

void settle_subfacility_marks(Installation& site, const QString& estab, int master_id)
{
    if (std::ranges::none_of(subfacilities(site.db(), estab, master_id), &Subfacility::isdeleted))
        return;
    const bool remove = site.prompts().confirm(
        {"Sub-facilities were marked for deletion. Do you want to save these changes?", "Deletion Detected"});
    // Either answer leaves no mark behind for this establishment and type: yes removes the marked
    // rows, no keeps them as ordinary ones.
    site.db().execute(QString(remove ? "DELETE FROM subfacility" : "UPDATE subfacility SET isdeleted = 0") +
                          " WHERE estab = ? AND master_id = ? AND isdeleted",
                      {estab, master_id});
}

} // namespace korvane
