#pragma once

#include "records/establishment.h"
#include "records/installation.h"

namespace korvane {

/// The one record of data-entry defaults. A value applies only while its `auto_` flag is set.
struct DataDefaults {
    qint64 rowid = 0;
    bool auto_dates = false, auto_units = false;
    QDate eff_date, exp_date;
    int units = 0;
    bool auto_city = false, auto_state = false, auto_zip = false, auto_county = false;
    QString city, state, zip, county, cnty_code;
    bool auto_water = false, auto_sewer = false, auto_hazard = false;
    QString water, sewer, hazard;
    bool show_local_cat = false; ///< The directory opens with the classification in front.

    KORVANE_FIELDS(rowid, auto_dates, auto_units, eff_date, exp_date, units, auto_city, auto_state, auto_zip,
                   auto_county, city, state, zip, county, cnty_code, auto_water, auto_sewer, auto_hazard, water, sewer,
                   hazard, show_local_cat)

    /// The defaults in force: for a licence category, for an address, and for an establishment besides its address.
    Values category_values() const;
    Values address_values() const;
    Values establishment_values() const;
};

/// Throws Failure if the record is missing.
DataDefaults load_data_defaults(Database& db);
/// Stores one field. The county's name follows its code.
void store_data_default(Database& db, const QString& field, const QVariant& value);

/// Gives the categories of `shown` the default dates and units, or tells why not.
void fill_current_record(Installation& site, const Establishment& shown);
/// Asks, and does the same for all active establishments of the directory. False if the user cancelled.
bool fill_all_records(Installation& site, Directory directory, const Establishment& shown);

} // namespace korvane
