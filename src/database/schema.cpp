/*
 * Turns table descriptions into SQL and converts values to fit their fields. column_sql() and
 * Field::fitted() must agree on each type: the one declares how a column is stored and what it
 * defaults to, the other yields a value for it. create_sql() and create_index_sql() quote names,
 * but take a tag's key and filter as raw SQL. Lookups by name throw std::logic_error, apart from
 * Table::find(), which returns null.
 */
#include "database/schema.h"

#include <QDate>
#include <algorithm>
#include <stdexcept>

namespace korvane {
namespace {

// Query::value() knows dates and logicals by these declared types.
QString column_sql(const Field& field)
{
    if (field.serial)
        return "INTEGER PRIMARY KEY";
    switch (field.type) {
    case FieldType::number:
        if (field.may_be_blank)
            return field.decimals > 0 ? "REAL" : "INTEGER";
        return field.decimals > 0 ? "REAL NOT NULL DEFAULT 0" : "INTEGER NOT NULL DEFAULT 0";
    case FieldType::date:
        // The word TEXT gives the column text affinity; DATE alone would make it numeric. There is
        // no default, so a date left out is NULL.
        return "DATE TEXT";
    case FieldType::logical:
        return "LOGICAL INTEGER NOT NULL DEFAULT 0";
    case FieldType::picture:
        return "BLOB NOT NULL DEFAULT x''";
    case FieldType::text:
    case FieldType::memo:
        break;
    }
    return "TEXT NOT NULL DEFAULT ''";
}

} // namespace

QString unpadded(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

QVariant Field::fitted(const QVariant& value) const
{
    switch (type) {
    case FieldType::text:
        if (value.typeId() == QMetaType::Bool)
            return value.toBool() ? "T" : "F";
        // Cutting comes first, as it can expose a blank: "North East" at width 6 becomes "North "
        // and then "North".
        return unpadded(value.toString().left(width));
    case FieldType::number:
        if (may_be_blank && (value.isNull() || value.toString().trimmed().isEmpty()))
            return {};
        // Text that is no number becomes 0, and 2.5 in a field without decimals rounds to 3.
        return decimals > 0 ? QVariant(value.toDouble()) : QVariant(qRound64(value.toDouble()));
    case FieldType::date:
        return value.toDate();
    case FieldType::logical:
        if (value.typeId() == QMetaType::QString) {
            const QString text = value.toString().trimmed();
            // Only the first character counts: "true" and "Yes" give true, "no" and a blank text
            // false.
            return !text.isEmpty() && QStringView(u"TtYy1").contains(text[0]);
        }
        return value.toBool();
    case FieldType::memo:
        return value.toString();
    case FieldType::picture:
        break;
    }
    return value.toByteArray();
}

const Field* Table::find(const QString& field_name) const
{
    const auto found = std::ranges::find(fields, field_name, &Field::name);
    // The pointer goes stale if the fields vector is changed.
    return found == fields.end() ? nullptr : &*found;
}

const Field& Table::field(const QString& field_name) const
{
    if (const Field* found = find(field_name))
        return *found;
    throw std::logic_error(QString("The table %1 has no field %2.").arg(name, field_name).toStdString());
}

QStringList Table::field_names() const
{
    QStringList names;
    for (const Field& field : fields)
        names << field.name;
    return names;
}

std::vector<Tag> Table::indexes() const
{
    std::vector<Tag> all = tags;
    all.insert(all.end(), speed_indexes.begin(), speed_indexes.end());
    return all;
}

QString Table::create_sql() const
{
    QStringList columns;
    for (const Field& field : fields)
        columns << quoted(field.name) + u' ' + column_sql(field);
    return QString("CREATE TABLE %1 (%2)").arg(quoted(name), columns.join(", "));
}

QString Table::create_index_sql(const Tag& tag) const
{
    // The tag rpt_del of lodg_det gives CREATE INDEX "lodg_det_rpt_del" ON "lodg_det" (rptnumber)
    // WHERE clrd = 0.
    return QString("CREATE %1INDEX %2 ON %3 (%4)%5")
        .arg(tag.primary ? "UNIQUE " : "", quoted(index_name(tag)), quoted(name),
             tag.key.isEmpty() ? quoted(tag.name) : tag.key, tag.filter.isEmpty() ? "" : " WHERE " + tag.filter);
}

const Table& table(const QString& name)
{
    const auto found = std::ranges::find(tables(), name, &Table::name);
    if (found == tables().end())
        throw std::logic_error(QString("There is no table %1.").arg(name).toStdString());
    return *found;
}

QString quoted(const QString& name)
{
    return u'"' + QString(name).replace(u'"', "\"\"") + u'"';
}

} // namespace korvane
