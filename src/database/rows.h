#pragma once

#include "database/database.h"

namespace korvane {

struct Column {
    QString heading;
    QString expression;   ///< SQL for QueryRows; for ValueRows, at most a name.
    int width = 12;       ///< In characters. Views and printed lists share their room in these proportions.
    QStringList sort_by;  ///< SQL terms that a click on the heading sorts by; none if the column does not sort.
    bool is_date = false; ///< Needed only where the expression is more than a date field.
};

/// A column that shows `field` and sorts by it.
Column sortable(const QString& heading, const QString& field, int width = 12);

/// A list as a view, a printed listing and a spreadsheet take it. Each row has a key, which survives sorting.
class Rows {
public:
    explicit Rows(std::vector<Column> columns) : columns_(std::move(columns)) {}
    virtual ~Rows() = default;

    const std::vector<Column>& columns() const { return columns_; }
    /// The place of the column with this expression. Throws std::logic_error if there is none.
    int column_of(const QString& expression) const;

    int size() const { return int(keys_.size()); }
    qint64 key(int row) const { return keys_.at(row); }
    std::optional<int> row_of(qint64 key) const;
    QVariant value(int row, int column) { return values(row).value(column); }

    virtual QVariantList values(int row) = 0;
    virtual void sort(int column, Qt::SortOrder order) = 0;
    /// Reads the rows anew, in the order last chosen.
    virtual void reload() = 0;

protected:
    std::vector<qint64> keys_;

private:
    std::vector<Column> columns_;
};

/// Which rows of the database a list shows. Only `where` may hold placeholders.
struct Selection {
    QString from;
    QString where;
    QVariantList arguments;
    QString order;         ///< Stored order if empty.
    QString key = "rowid"; ///< A whole number that names a row. Must be qualified in a join.
};

/// Rows of any number: it holds their keys, and reads the values in chunks as they are asked for.
class QueryRows : public Rows {
public:
    QueryRows(Database& db, Selection selection, std::vector<Column> columns);

    QVariantList values(int row) override;
    void sort(int column, Qt::SortOrder order) override;
    void reload() override;

private:
    std::vector<QVariantList> read_chunk(int first_row) const;

    Database& db_;
    Selection selection_;
    QHash<int, std::vector<QVariantList>> chunks_;
};

/// Rows held in memory. A row's key is its place in what the source returned.
class ValueRows : public Rows {
public:
    using Source = std::function<std::vector<QVariantList>()>;

    ValueRows(std::vector<Column> columns, Source source);
    ValueRows(std::vector<Column> columns, std::vector<QVariantList> rows);

    QVariantList values(int row) override { return rows_[key(row)]; }
    void sort(int column, Qt::SortOrder order) override;
    void reload() override;

private:
    Source source_;
    std::vector<QVariantList> rows_;
    std::optional<std::pair<int, Qt::SortOrder>> order_;
};

} // namespace korvane
