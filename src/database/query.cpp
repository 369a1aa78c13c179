/*
 * Wraps one prepared SQLite statement and carries values between Qt's types and SQLite's. bind()
 * resets the statement and fills every placeholder, next() steps through the rows, and run() binds
 * and executes in one go. value() converts a cell by the declared type of its column first and by
 * its stored type otherwise; read() uses it to fill a record's fields by name.
 */
#include "database/query.h"

#include "database/sqlite_failure.h"

namespace korvane {
namespace {

void bind_value(SQLite::Statement& statement, int index, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        // Binding an index without a value stores NULL; an invalid date below ends up the same
        // way.
        return statement.bind(index);
    case QMetaType::QString:
        return statement.bind(index, value.toString().toStdString());
    case QMetaType::QDate: {
        const QDate date = value.toDate();
        if (!date.isValid())
            return statement.bind(index);
        char text[40];
        // 3 February 2024 becomes "2024-02-03", the ten characters that date() takes apart again.
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year(), date.month(), date.day());
        return statement.bind(index, text);
    }
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return statement.bind(index, bytes.constData(), int(bytes.size()));
    }
    case QMetaType::Double:
        return statement.bind(index, value.toDouble());
    default:
        // Whatever is not listed above goes through toLongLong(), so true is stored as 1.
        return statement.bind(index, int64_t(value.toLongLong()));
    }
}

QByteArray bytes_of(const SQLite::Column& column)
{
    const auto* bytes = static_cast<const char*>(column.getBlob());
    return {bytes, column.getBytes()};
}

} // namespace

Query::Query(SQLite::Database& connection, const QString& sql)
    : connection_(&connection),
      statement_(
          translated(connection, [&] { return std::make_unique<SQLite::Statement>(connection, sql.toStdString()); }))
{
}

Query::Query(Query&&) noexcept = default;
Query::~Query() = default;

Query& Query::bind(const QVariantList& arguments)
{
    // SQLite keeps earlier values across a reset, so with one too few the previous row's value
    // would silently be used again.
    if (arguments.size() != statement_->getBindParameterCount())
        throw std::logic_error("Wrong number of values for: " + statement_->getQuery());

    // A statement that has been stepped refuses new values until it is reset.
    statement_->tryReset(); // fails only by repeating the last step's error
    translated(*connection_, [&] {
        // SQLite numbers placeholders from 1, the list counts from 0.
        for (int index = 0; index < arguments.size(); ++index)
            bind_value(*statement_, index + 1, arguments[index]);
    });
    return *this;
}

bool Query::next()
{
    return translated(*connection_, [&] { return statement_->executeStep(); });
}

int Query::run(const QVariantList& arguments)
{
    bind(arguments);
    return translated(*connection_, [&] { return statement_->exec(); });
}

int Query::column_count() const
{
    return statement_->getColumnCount();
}

QVariant Query::value(int column) const
{
    describe_columns();
    // The declared type has to come first: by its stored type alone a date would come out as text
    // and a logical value as a number.
    if (declared_.at(column) == Declared::date)
        return date(column);

    const SQLite::Column cell = statement_->getColumn(column);
    // NULL reads as 0 here, so a blank logical field is false.
    if (declared_[column] == Declared::logical)
        return cell.getInt() != 0;
    if (cell.isText())
        return text(column);
    if (cell.isInteger())
        return qint64(cell.getInt64());
    if (cell.isFloat())
        return cell.getDouble();
    return cell.isNull() ? QVariant() : bytes_of(cell);
}

QVariantList Query::values() const
{
    QVariantList row(column_count());
    for (int column = 0; column < row.size(); ++column)
        row[column] = value(column);
    return row;
}

QString Query::text(int column) const
{
    const SQLite::Column cell = statement_->getColumn(column);
    const char* text = cell.getText();
    // The length is asked for after getText(), which may convert the cell and so change its size.
    return QString::fromUtf8(text, cell.getBytes());
}

qint64 Query::integer(int column) const
{
    return statement_->getColumn(column).getInt64();
}

QDate Query::date(int column) const
{
    const SQLite::Column cell = statement_->getColumn(column);
    const char* text = cell.getText();
    // atoi() stops at the hyphen, so "2024-02-03" yields 2024, 2 and 3. Text of any other length,
    // and NULL, gives an invalid date.
    return cell.getBytes() == 10 ? QDate(std::atoi(text), std::atoi(text + 5), std::atoi(text + 8)) : QDate();
}

void Query::read(const FieldRefs& fields) const
{
    describe_columns();
    for (const FieldRef& field : fields) {
        // A field without a column in the result keeps the value it had.
        if (const int column = columns_.value(field.name, -1); column >= 0)
            field.set(value(column));
    }
}

void Query::describe_columns() const
{
    // Picks up where the last call stopped, so the columns are described once and later calls find
    // nothing to do.
    for (int column = int(declared_.size()); column < column_count(); ++column) {
        columns_.insert(QString::fromUtf8(statement_->getColumnName(column)), column);
        std::string_view type;
        try {
            type = statement_->getColumnDeclaredType(column);
        } catch (const SQLite::Exception&) {
            // An expression has no declared type.
        }
        // An expression leaves `type` empty and counts as `other`: max() over a date column comes
        // out as text, not as a QDate.
        declared_.push_back(type.starts_with("DATE")      ? Declared::date
                            : type.starts_with("LOGICAL") ? Declared::logical
                                                          : Declared::other);
    }
}

} // namespace korvane
