#pragma once

#include "database/database.h"
#include "formats/dbf_reader.h"
#include "formats/dbf_writer.h"
#include "platform/progress.h"

// Between the tables of the database and DBF files.

namespace korvane {

/// A file's rows as a table of the database holds them. Fields are found by name, so the file may have more, or wider
/// ones, in any order.
class TableReader : public DbfReader {
public:
    /// Takes `names`, which `table` and the file both have.
    TableReader(const QString& path, const Table& table, const QStringList& names);

    /// Adds the file's field `name` to fitted_row(), as a value of `target`. A file without it is a Failure.
    void take(const QString& name, const Field& target);
    /// The current row's values of the fields taken, in that order. A blank cell of a number that may be blank is a
    /// null QVariant.
    QVariantList fitted_row() const;

private:
    std::vector<std::pair<int, const Field*>> taken_;
};

/// The layout of a file that holds every field of `table`.
std::vector<DbfField> dbf_fields(const Table& table);
/// Adds every row that `rows` yields to `file`. The total that `progress` hears is 0, since it is not known.
void add_rows(DbfWriter& file, Query rows, const Progress& progress = no_progress);
/// Field names, quoted and joined for SQL.
QString column_list(const QStringList& names);

} // namespace korvane
