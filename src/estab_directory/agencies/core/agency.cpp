/*
 * Reads, adds and deletes the agencies of the contact directory in the agency table. agency_rows()
 * gives the list that a grid shows, and its rowid keys lead to agency_at(), which loads one full
 * record with its county name. agencies_listed() joins the two, turning the rows of a list into
 * records. Adding and deleting ask the user first and change only the database, so a list already
 * on display must be reloaded by the caller.
 */
#include "estab_directory/agencies/core/agency.h"

#include "estab_directory/row_editing/core/stored_row.h"

namespace korvane {

// The rowid in the order breaks ties, so agencies of the same name keep a fixed sequence between
// reloads.
std::unique_ptr<Rows> agency_rows(Database& db)
{
    return std::make_unique<QueryRows>(db, Selection{.from = "agency", .order = "agency, rowid"},
                                       std::vector<Column>{{"Number", "agency_num", 2},
                                                           sortable("Contact", "person", 20),
                                                           sortable("Name", "agency", 40),
                                                           {"Address", "address", 24, {"agency_num"}},
                                                           sortable("City", "city", 16),
                                                           {"Zip", "zip", 10},
                                                           sortable("County", "cnty_code", 2),
                                                           {"Phone", "phone", 12},
                                                           {"Fax", "fax", 12},
                                                           {"Agency Email", "agency_ema", 30},
                                                           sortable("Consulting Sanitarian", "consult_s", 20),
                                                           sortable("Consultant Office", "consult_l", 24),
                                                           {"Consultant Phone", "consult_fo", 12},
                                                           {"Consultant Fax", "consult_fa", 12},
                                                           {"Consultant Email", "consult_em", 30}});
}

// The left join keeps an agency whose county code is not in fblcnty; its cnty_name is then empty.
// The rowid is selected by name because a.* does not bring it along.
std::optional<Agency> agency_at(Database& db, qint64 rowid)
{
    return db.first<Agency>(
        "SELECT a.rowid, a.*, cnty_name FROM agency a LEFT JOIN fblcnty USING (cnty_code) WHERE a.rowid = ?", {rowid});
}

// Runs one query for each row, so the records are as fresh as the call. A row deleted since the
// list was loaded is skipped, and the result can be shorter than `rows`.
std::vector<Agency> agencies_listed(Database& db, const Rows& rows)
{
    std::vector<Agency> agencies;
    for (int row = 0; row < rows.size(); ++row) {
        if (auto agency = agency_at(db, rows.key(row)))
            agencies.push_back(*std::move(agency));
    }
    return agencies;
}

// Returns nothing if the user declines. The new agency has a blank name, so the order of
// agency_rows() puts it ahead of the named ones.
std::optional<qint64> add_agency(Installation& site)
{
    if (!site.prompts().confirm({"Do you want to add a new agency to the Agency Contact Directory?", "Add Agency"}))
        return std::nullopt;
    return site.db().insert("agency", Agency());
}

// Does not report the answer, so a caller has to reload in either case.
void delete_agency(Installation& site, qint64 rowid)
{
    if (site.prompts().confirm(
            {"Do you want to DELETE this agency from the Agency Contact Directory?", "Delete Agency"}))
        delete_row(site.db(), "agency", rowid);
}

} // namespace korvane
