#pragma once

#include "database/rows.h"
#include "records/establishment.h"
#include "records/installation.h"

namespace korvane {

/// All establishments of a directory, by county code and name. The key is the rowid, and each column's expression its
/// field.
std::unique_ptr<Rows> directory_rows(Database& db, Directory directory);
std::vector<County> counties_by_code(Database& db);

/// Stores one field, also in the mailing address if that repeats it.
void store_establishment_field(Database& db, Directory directory, qint64 rowid, const QString& field,
                               const QVariant& value);

struct Addition {
    std::optional<qint64> rowid; ///< Of the new establishment.
    bool resets_order = true;    ///< False if the user gave no usable number, which leaves the page as it is.
};

/// Asks, numbers the establishment or asks for its number, and adds it with its child rows and the defaults.
Addition add_establishment(Installation& site, Directory directory);
/// Asks, and deletes the establishment with its child rows; its reports and sub-facilities stay. False for No.
bool delete_establishment(Installation& site, Directory directory, const Establishment& establishment);

} // namespace korvane
