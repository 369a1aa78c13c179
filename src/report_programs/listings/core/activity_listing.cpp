/*
 * Turns due or recent activities into rows for printing and returns them sorted by a chosen
 * option. Both builders start from the same eight columns and four options, then append columns of
 * their own and one more option. Options refer to a column by its position, so the cells of each
 * row, the columns and Place must keep the same order. Sorting works on a copy, so one listing can
 * be sorted repeatedly.
 */
#include "report_programs/listings/core/activity_listing.h"

#include "records/inspection.h"
#include "records/text.h"

namespace korvane {
namespace {

// `last` is 8, the position just after the shared columns. The due list puts its hazard there and
// the recent list its report number, so the appended column that is sorted by has to come first.
enum Place { county, city, number, name, address, sub_facility, type, date, last };

ActivityListing common_listing(const QString& title, const QString& date_heading, Qt::SortOrder date_order)
{
    return {.title = title,
            .columns = {{"County", {}, 14},
                        {"City", {}, 16},
                        {"Number", {}, 9}, // seven characters, as wide as its heading
                        {"Name", {}, 28},
                        {"Address", {}, 24},
                        {"Sub-Facility", {}, 14},
                        {"Inspection Type", {}, 19},
                        {date_heading, {}, 10}},
            .options = {{"Sort By Last Inspection Date", date, date_order},
                        {"Sort By Establishment Name", name},
                        {"Sort By Establishment Number", number},
                        {"Sort By Inspection Type", type}}};
}

} // namespace

ValueRows ActivityListing::sorted(int option, bool grouped) const
{
    // An option outside the list makes at() throw instead of reading past the end.
    const SortOption& key = options.at(option);
    const auto place = [](const QVariantList& row) { return std::pair(row[county].toString(), row[city].toString()); };
    const auto by_key = [&](const QVariantList& a, const QVariantList& b) {
        // A date turns into year-month-day.
        const int order = a[key.column].toString().compare(b[key.column].toString(), Qt::CaseInsensitive);
        // Equal keys must give false in both directions, as a sort needs a strict order.
        return key.order == Qt::AscendingOrder ? order < 0 : order > 0;
    };

    std::vector<QVariantList> result = rows;
    std::ranges::stable_sort(result, by_key);
    // Being stable, this second sort keeps the order by key among rows of the same county and
    // city. If the two sorts were swapped, the key would outrank the place.
    if (grouped)
        std::ranges::stable_sort(result, {}, place);
    return {columns, std::move(result)};
}

ActivityListing due_listing(const std::vector<DueActivity>& due, const QString& scope)
{
    ActivityListing listing = common_listing("Due Inspections", "Last Inspected", Qt::AscendingOrder);
    listing.scope = scope;
    listing.columns.push_back({"Risk", {}, 4});
    listing.options.push_back({"Sort By Hazard Code", last});
    for (const DueActivity& each : due) {
        listing.rows.push_back({proper_case(each.cnty_name), proper_case(each.city), each.licennum, each.name,
                                join_filled({each.addr1, each.addr2}), each.sub_desc, each.type, each.date,
                                each.hazard});
    }
    return listing;
}

ActivityListing latest_listing(const std::vector<Activity>& latest)
{
    ActivityListing listing = common_listing("Recent Inspections", "Inspected", Qt::DescendingOrder);
    listing.columns.insert(listing.columns.end(), {{"Report", {}, 13}, {"Purpose", {}, 11}});
    listing.options.push_back({"Sort By Report Number", last});
    for (const Activity& each : latest) {
        listing.rows.push_back({proper_case(each.cnty_name), proper_case(each.city), each.licennum, each.name,
                                join_filled({each.addr1, each.addr2}), each.sub_desc, each.exp_1, each.inspdate,
                                each.exp_2, inspection_type_word(each.insptype)});
    }
    return listing;
}

} // namespace korvane
