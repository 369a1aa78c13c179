#pragma once

#include "database/record.h"

#include <QHash>
#include <memory>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

namespace korvane {

/// A prepared statement and its place among the result's rows. Throws Failure wherever the database fails.
class Query {
public:
    Query(SQLite::Database& connection, const QString& sql);
    Query(Query&&) noexcept;
    ~Query();

    /// Starts over with these values for the placeholders. A blank date is bound as NULL.
    Query& bind(const QVariantList& arguments);
    /// Moves to the next row; false after the last.
    bool next();
    /// Binds and runs a statement that writes, and returns the number of rows it changed.
    int run(const QVariantList& arguments = {});

    int column_count() const;
    /// A QDate or bool for a date or logical field; what an expression yields comes as text or a number.
    QVariant value(int column) const;
    QVariantList values() const;
    QString text(int column) const;
    qint64 integer(int column) const;
    QDate date(int column) const;

    /// Fills those of the record's fields that the result has a column of the same name for.
    void read(const FieldRefs& fields) const;

    /// The row as a record, or its first column as a plain value.
    template <class T>
    T get() const
    {
        if constexpr (Record<T>) {
            T record;
            read(record.fields());
            return record;
        } else {
            return value(0).value<T>();
        }
    }

private:
    enum class Declared { other, date, logical };

    void describe_columns() const;

    SQLite::Database* connection_;
    std::unique_ptr<SQLite::Statement> statement_;
    mutable std::vector<Declared> declared_;
    mutable QHash<QString, int> columns_;
};

} // namespace korvane
