#pragma once

#include "database/rows.h"
#include "records/installation.h"

namespace korvane {

/// A health agency, and the consulting inspector who serves it. Nothing keeps agency numbers unique.
struct Agency {
    qint64 rowid = 0;
    QString agency_num, person, agency, address, city, state, zip, cnty_code, phone, fax, agency_ema;
    QString cnty_name; ///< From the county table; empty for an unknown code.
    QString consult_s, consult_l, consult_fo, consult_fa, consult_em; ///< Name, office, phone, fax and e-mail.

    KORVANE_FIELDS(rowid, agency_num, person, agency, address, city, state, zip, cnty_code, phone, fax, agency_ema,
                   cnty_name, consult_s, consult_l, consult_fo, consult_fa, consult_em)
};

/// By name. The key is the rowid, and each column's expression its field.
std::unique_ptr<Rows> agency_rows(Database& db);
std::optional<Agency> agency_at(Database& db, qint64 rowid);
/// The agencies of agency_rows(), in the order that those have now.
std::vector<Agency> agencies_listed(Database& db, const Rows& rows);

/// Asks, adds an empty agency and returns its rowid.
std::optional<qint64> add_agency(Installation& site);
/// Asks first.
void delete_agency(Installation& site, qint64 rowid);

} // namespace korvane
