#include "estab_directory/row_editing/core/stored_row.h"

#include "platform/failure.h"

namespace korvane {

void store_field(Database& db, const QString& table, qint64 rowid, const QString& field, const QVariant& value)
{
    if (db.update(table, {{field, value}}, "rowid = ?", {rowid}) == 0)
        throw Failure("The record is no longer in the database.");
}

void delete_row(Database& db, const QString& table, qint64 rowid)
{
    db.execute("DELETE FROM " + quoted(table) + " WHERE rowid = ?", {rowid});
}

} // namespace korvane
