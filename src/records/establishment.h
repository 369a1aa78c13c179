#pragma once

#include "database/database.h"

namespace korvane {

/// The values are those of `license_type` and `zlicenz_data`.
enum class Directory { licensed = 1, non_licensed = 2 };

/// `licenz` or `nonlicenz`.
QString directory_table(Directory directory);

/// A row of either directory, without the fields that are only carried from file to file.
struct Establishment {
    qint64 rowid = 0; ///< Nothing keeps the numbers of `licenz` unique, so edits go by this.
    QString estab;    ///< The establishment number.
    QString name, addr1, addr2, city, state, zip, fone, email;
    QString cnty_code;
    QString cnty_name;              ///< From the county table; empty for an unknown code.
    QString o_corp, olname, ofname; ///< The owner: corporation, last and first name.
    QString hazard;                 ///< The risk: "L", "M" or "H".
    QString water, sewer;
    QString pwsid; ///< The public water system's ID.
    QString oper_id, oper_type;
    QString resp_perso, person_tit;   ///< The responsible person and title.
    QString certi_person, certi_numb; ///< The certified food manager and the certificate's number.
    QDate cfm_date;                   ///< When that certificate expires.
    bool certi_check = false;
    bool inactive = false;

    KORVANE_FIELDS(rowid, estab, name, addr1, addr2, city, state, zip, fone, email, cnty_code, cnty_name, o_corp,
                   olname, ofname, hazard, water, sewer, pwsid, oper_id, oper_type, resp_perso, person_tit,
                   certi_person, certi_numb, cfm_date, certi_check, inactive)
};

/// A licence category that an establishment holds: a row of `l_type`.
struct LicenceCategory {
    qint64 rowid = 0;
    QString estab, category;
    QDate eff_date, exp_date;
    int units = 0;
    QString oper_id, cnty_code;

    KORVANE_FIELDS(rowid, estab, category, eff_date, exp_date, units, oper_id, cnty_code)
};

/// Information and photos: an establishment's row of `estab_info`.
struct EstabInfo {
    qint64 rowid = 0;
    QString estab, cnty_code, gps_x, gps_y, info;
    bool print = false; ///< The information is wanted on each report.
    QByteArray photo_1, photo_2, photo_3;
    QString desc_1, desc_2, desc_3;

    KORVANE_FIELDS(rowid, estab, cnty_code, gps_x, gps_y, info, print, photo_1, photo_2, photo_3, desc_1, desc_2,
                   desc_3)
};

struct County {
    QString cnty_code, cnty_name;
    bool selected = false; ///< A working county of this agency.

    KORVANE_FIELDS(cnty_code, cnty_name, selected)
};

std::optional<Establishment> find_establishment(Database& db, Directory directory, const QString& estab);
std::optional<Establishment> establishment_at(Database& db, Directory directory, qint64 rowid);
/// The directory that holds this number; the licensed one if both do.
std::optional<Directory> directory_of(Database& db, const QString& estab);
/// In stored order.
std::vector<LicenceCategory> licence_categories(Database& db, const QString& estab);
std::optional<EstabInfo> find_estab_info(Database& db, const QString& estab);

/// In the order of their names.
std::vector<County> counties(Database& db);
/// As stored; empty for an unknown code.
QString county_name(Database& db, const QString& cnty_code);
/// In proper case and alphabetical order, each once.
QStringList city_names(Database& db);

/// A city that licensed establishments of a county carry.
struct CountyCity {
    QString cnty_code;
    QString folded;      ///< The trimmed name, case-folded: what the establishments of the city have in common.
    QString name;        ///< In proper case: the city table's first row of the name, or else the establishments' own.
    bool listed = false; ///< The city table holds it.
};

/// The cities of the licensed establishments of a county, or of every county of the county table, whether or not the
/// city table holds them; by county code and name, each once in a county. A blank city is none.
std::vector<CountyCity> county_cities(Database& db, const std::optional<QString>& cnty_code);
/// The cities that a choice of cities offers: those of the city table in stored order, then those that only
/// establishments of the counties carry, by name. In proper case, each once.
QStringList offered_cities(Database& db);

} // namespace korvane
