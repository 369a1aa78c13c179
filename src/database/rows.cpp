/*
 * Implements lists whose display order lives in keys_ alone. QueryRows reads all keys with one
 * query and fetches the values in chunks when a row is asked for; sorting changes the ORDER BY and
 * reads the keys again. ValueRows keeps its rows in the source's order and permutes only the keys,
 * which are positions in rows_. Both classes load in their constructors, so a list is usable as
 * soon as it exists.
 */
#include "database/rows.h"

#include <algorithm>
#include <numeric>

namespace korvane {
namespace {

constexpr int chunk_size = 128;
// Up to 16 chunks of 128 rows, 2048 rows in all, are held; the next new chunk empties the cache
// first.
constexpr int chunks_kept = 16;

bool is_less(const QVariant& a, const QVariant& b)
{
    // One date is enough to compare both as dates, where a null one comes first. Text is tried
    // next, and among numbers a null counts as 0.
    if (a.typeId() == QMetaType::QDate || b.typeId() == QMetaType::QDate)
        return a.toDate() < b.toDate();
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
        return a.toString() < b.toString();
    return a.toDouble() < b.toDouble();
}

} // namespace

Column sortable(const QString& heading, const QString& field, int width)
{
    return {heading, field, width, {field}};
}

int Rows::column_of(const QString& expression) const
{
    const auto found = std::ranges::find(columns_, expression, &Column::expression);
    if (found == columns_.end())
        throw std::logic_error("The list has no column " + expression.toStdString() + '.');
    return int(found - columns_.begin());
}

std::optional<int> Rows::row_of(qint64 key) const
{
    const auto found = std::ranges::find(keys_, key);
    return found == keys_.end() ? std::nullopt : std::optional(int(found - keys_.begin()));
}

QueryRows::QueryRows(Database& db, Selection selection, std::vector<Column> columns)
    : Rows(std::move(columns)), db_(db), selection_(std::move(selection))
{
    QueryRows::reload();
}

QVariantList QueryRows::values(int row)
{
    // Row 300 lies in the chunk that starts at 300 - 300 % 128 = 256, at place 44.
    const int first_row = row - row % chunk_size;
    if (!chunks_.contains(first_row)) {
        if (chunks_.size() == chunks_kept)
            chunks_.clear();
        chunks_.insert(first_row, read_chunk(first_row));
    }
    return chunks_[first_row].at(row - first_row);
}

void QueryRows::sort(int column, Qt::SortOrder order)
{
    // The key runs in the same direction as the terms, so that an index gives the whole order.
    const QString direction = order == Qt::AscendingOrder ? " ASC" : " DESC";
    // Sort terms city and name, descending, with the key rowid give "city DESC, name DESC, rowid
    // DESC".
    selection_.order = (columns().at(column).sort_by + QStringList{selection_.key}).join(direction + ", ") + direction;
    reload();
}

void QueryRows::reload()
{
    const QString sql = QString("SELECT %1 FROM %2 WHERE %3 ORDER BY %4")
                            .arg(selection_.key, selection_.from, selection_.where.isEmpty() ? "1" : selection_.where,
                                 selection_.order.isEmpty() ? selection_.key : selection_.order);
    // Collected aside first, so that a Failure here leaves the old keys and chunks in place.
    std::vector<qint64> keys;
    for (Query rows = db_.query(sql, selection_.arguments); rows.next();)
        keys.push_back(rows.integer(0));
    keys_ = std::move(keys);
    chunks_.clear();
}

std::vector<QVariantList> QueryRows::read_chunk(int first_row) const
{
    const auto begin = keys_.begin() + first_row;
    const auto end = keys_.begin() + std::min(first_row + chunk_size, size());
    QStringList expressions;
    for (const Column& column : columns())
        expressions << column.expression;
    // The key comes last, at index width. The selection's condition is not repeated, since the
    // keys were already chosen by it.
    const QString sql = QString("SELECT %1, %2 FROM %3 WHERE %2 IN (%4)")
                            .arg(expressions.join(", "), selection_.key, selection_.from, placeholders(end - begin));

    // A row that was deleted since the keys were read stays blank.
    const int width = int(expressions.size());
    std::vector<QVariantList> chunk(end - begin, QVariantList(width));
    for (Query rows = db_.query(sql, QVariantList(begin, end)); rows.next();) {
        // IN promises no order, so each row is placed by its key.
        QVariantList& values = chunk[std::find(begin, end, rows.integer(width)) - begin];
        for (int column = 0; column < width; ++column)
            values[column] = columns()[column].is_date ? rows.date(column) : rows.value(column);
    }
    return chunk;
}

ValueRows::ValueRows(std::vector<Column> columns, Source source) : Rows(std::move(columns)), source_(std::move(source))
{
    ValueRows::reload();
}

ValueRows::ValueRows(std::vector<Column> columns, std::vector<QVariantList> rows)
    : ValueRows(std::move(columns), Source([rows = std::move(rows)] { return rows; }))
{
}

void ValueRows::sort(int column, Qt::SortOrder order)
{
    order_ = {column, order};
    // Starts from the source order, so an earlier sort has no effect on ties.
    std::iota(keys_.begin(), keys_.end(), 0);
    std::ranges::stable_sort(keys_, [&](qint64 a, qint64 b) { return is_less(rows_[a][column], rows_[b][column]); });
    if (order == Qt::DescendingOrder)
        std::ranges::reverse(keys_);
}

void ValueRows::reload()
{
    rows_ = source_();
    keys_.resize(rows_.size());
    std::iota(keys_.begin(), keys_.end(), 0);
    if (order_)
        ValueRows::sort(order_->first, order_->second);
}

} // namespace korvane
