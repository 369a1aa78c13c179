#include "records/table_files.h"

#include <algorithm>

namespace korvane {
namespace {

char dbf_type(FieldType type)
{
    switch (type) {
    case FieldType::text:
        return 'C';
    case FieldType::number:
        return 'N';
    case FieldType::date:
        return 'D';
    case FieldType::logical:
        return 'L';
    case FieldType::memo:
    case FieldType::picture:
        break;
    }
    return 'M';
}

bool is_blank(const QByteArray& cell)
{
    return std::ranges::all_of(cell, [](char byte) { return byte == ' ' || byte == '\0'; });
}

} // namespace

TableReader::TableReader(const QString& path, const Table& table, const QStringList& names) : DbfReader(path)
{
    for (const QString& name : names)
        take(name, table.field(name));
}

void TableReader::take(const QString& name, const Field& target)
{
    taken_.emplace_back(field(name), &target);
}

QVariantList TableReader::fitted_row() const
{
    QVariantList values;
    values.reserve(std::ssize(taken_));
    for (const auto& [index, target] : taken_) {
        if (target->type == FieldType::picture)
            values << bytes(index);
        else if (target->may_be_blank && is_blank(bytes(index)))
            values << QVariant(); // value() gives a blank number as 0
        else
            values << target->fitted(value(index));
    }
    return values;
}

std::vector<DbfField> dbf_fields(const Table& table)
{
    std::vector<DbfField> fields;
    for (const Field& field : table.fields)
        fields.push_back({field.name, dbf_type(field.type), field.width, field.decimals});
    return fields;
}

void add_rows(DbfWriter& file, Query rows, const Progress& progress)
{
    for (qint64 done = 1; rows.next(); ++done) {
        file.add(rows.values());
        progress(done, 0);
    }
}

QString column_list(const QStringList& names)
{
    QStringList columns;
    for (const QString& name : names)
        columns << quoted(name);
    return columns.join(", ");
}

} // namespace korvane
