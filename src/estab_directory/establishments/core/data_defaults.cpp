/*
 * Reads the single record of defaults and turns it into field and value pairs for new or existing
 * rows. `in_force` drops the values whose flag is off, so a caller can write the result as it is
 * without overwriting fields that have no active default. The two fill actions check the shown
 * establishment through `may_fill` and then update `l_type` through `fill_categories`, which loads
 * the defaults afresh.
 */
#include "estab_directory/establishments/core/data_defaults.h"

#include "estab_directory/establishments/core/child_rows.h"
#include "platform/failure.h"

namespace korvane {
namespace {

constexpr char fill_title[] = "Fill Category";

struct Default {
    bool in_force;
    const char* field;
    QVariant value;
};

Values in_force(std::initializer_list<Default> defaults)
{
    Values values;
    for (const Default& one : defaults) {
        if (one.in_force)
            values.emplace_back(one.field, one.value);
    }
    return values;
}

/// `sort` is what the messages call the directory's categories.
bool may_fill(Installation& site, const Establishment& shown, const QString& sort)
{
    if (!may_have_child_rows(site.prompts(), shown, "filling categories", fill_title))
        return false;
    if (!licence_categories(site.db(), shown.estab).empty())
        return true;
    site.prompts().message(
        QString("You must have at least one %1 category created before you can auto fill.").arg(sort), fill_title);
    return false;
}

void fill_categories(Database& db, const QString& where, const QVariantList& arguments = {})
{
    // With no default in force there is nothing to set, and the update is skipped rather than run
    // with an empty list of fields.
    if (const Values values = load_data_defaults(db).category_values(); !values.empty())
        db.update("l_type", values, where, arguments);
}

} // namespace

Values DataDefaults::category_values() const
{
    // Both dates hang on one flag. With `auto_dates` set and `auto_units` clear, the result is two
    // pairs, and a category filled from it keeps its units.
    return in_force(
        {{auto_dates, "eff_date", eff_date}, {auto_dates, "exp_date", exp_date}, {auto_units, "units", units}});
}

Values DataDefaults::address_values() const
{
    return in_force({{auto_city, "city", city}, {auto_state, "state", state}, {auto_zip, "zip", zip}});
}

Values DataDefaults::establishment_values() const
{
    return in_force({{auto_county, "cnty_code", cnty_code},
                     {auto_water, "water", water},
                     {auto_sewer, "sewer", sewer},
                     {auto_hazard, "hazard", hazard}});
}

DataDefaults load_data_defaults(Database& db)
{
    if (auto defaults = db.first<DataDefaults>("SELECT rowid, * FROM data_defaults ORDER BY rowid"))
        return *std::move(defaults);
    throw Failure(QString("The database in %1 has no data entry defaults. Restore it from a backup.").arg(db.folder()));
}

void store_data_default(Database& db, const QString& field, const QVariant& value)
{
    Values values{{field, value}};
    // Code and name go into the same update, so the stored name does not lag behind the code.
    if (field == "cnty_code")
        values.emplace_back("county", county_name(db, value.toString()));
    // The condition `1` is true for any row, so the record is updated without knowing its rowid.
    db.update("data_defaults", values, "1");
}

void fill_current_record(Installation& site, const Establishment& shown)
{
    if (may_fill(site, shown, "license"))
        fill_categories(site.db(), "estab = ?", {shown.estab});
}

bool fill_all_records(Installation& site, Directory directory, const Establishment& shown)
{
    const QString sort = directory == Directory::licensed ? "license" : "Non-License";
    if (!site.prompts().confirm(
            {QString("Are you sure you want to replace all your %1 categoies with the selected default values?")
                 .arg(sort),
             "Fill All Categories", Buttons::ok_cancel}))
        return false;

    if (may_fill(site, shown, sort)) {
        site.prompts().message("Note: Only \"active\" establishments will be updated.", fill_title);
        fill_categories(site.db(),
                        "estab IN (SELECT estab FROM " + directory_table(directory) + " WHERE NOT inactive)");
    }
    // True says that the user agreed, and is returned even if `may_fill` then refused with a
    // message.
    return true;
}

} // namespace korvane
