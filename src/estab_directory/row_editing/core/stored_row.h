#pragma once

#include "database/database.h"

namespace korvane {

/// Writes one field of one row. Throws Failure if another program has removed the row meanwhile.
void store_field(Database& db, const QString& table, qint64 rowid, const QString& field, const QVariant& value);
void delete_row(Database& db, const QString& table, qint64 rowid);

} // namespace korvane
