#pragma once

#include "records/table_files.h"

namespace korvane {

/// One file of a data set, read as its table holds it.
class SetReader {
public:
    /// Takes the table's fields but `left_out`. Throws a Failure that names the file if it is missing or damaged, or
    /// lacks a field that is not optional.
    SetReader(const QString& folder, const QString& table_name, const QStringList& left_out = {});

    const Table& table() const { return table_; }
    /// The table's names for the values of a row.
    const QStringList& fields() const { return fields_; }
    qint64 count() const { return file_.count(); }

    /// Whether other writers of sets leave this field blank, or out.
    bool is_optional(const QString& field) const;
    /// `use` says whether it stored the row. The texts of the rows stored that the table does not hold as they stand
    /// are added to `noted`.
    void for_each_row(const Progress& progress, const std::function<bool(const QVariantList&)>& use,
                      std::vector<AlteredText>& noted);

private:
    const Table& table_;
    TableReader file_;
    QStringList fields_;
};

} // namespace korvane
