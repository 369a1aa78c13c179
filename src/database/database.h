#pragma once

#include "database/query.h"
#include "database/schema.h"
#include "platform/folder_lock.h"

#include <functional>
#include <optional>

namespace korvane {

/// Some fields of a row, by name.
using Values = std::vector<std::pair<QString, QVariant>>;

/// The open database `data1`. Everything here throws Failure when the database or the disk fails.
///
/// Beyond SQLite's own functions, SQL may use fold(text): the text in one letter case, accents included, as
/// QString::toCaseFolded() gives it; and holds_folded(word, text, ...): 1 if fold() of one of the texts holds `word`,
/// which must be folded already, else 0.
class Database {
public:
    static constexpr char file_name[] = "data1.db";
    /// Beside the database, this asks every program that opens it to check it whole first.
    static constexpr char unchecked_suffix[] = "-unchecked";
    /// Beside the database, this names the journal that lay beside it when a check found it sound.
    static constexpr char checked_suffix[] = "-checked";

    /// Opens the database in `folder`. One that is missing, damaged or held by another program is a Failure. If a
    /// journal lies beside it, as a crash or a copy leaves one, the whole database is checked first, and a damaged one
    /// is a Failure at this and every later opening until a sound one takes its place. A journal that is still there,
    /// unchanged, after the database was found sound, which SQLite thus never applied, asks for no further check.
    explicit Database(const QString& folder, Access access = Access::shared);
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    /// Makes a database in `folder`, which must hold none. `fill` runs before the indexes are built.
    static void create(const QString& folder, const std::function<void(Database&)>& fill);

    const QString& folder() const { return folder_; }
    QString path() const;

    Query prepare(const QString& sql);
    Query query(const QString& sql, const QVariantList& arguments = {});
    /// Runs a statement that yields no rows, and returns the number of rows it changed.
    int execute(const QString& sql, const QVariantList& arguments = {});

    /// Every row of the result, as records or as the values of its first column.
    template <class T>
    std::vector<T> all(const QString& sql, const QVariantList& arguments = {})
    {
        std::vector<T> result;
        for (Query rows = query(sql, arguments); rows.next();)
            result.push_back(rows.get<T>());
        return result;
    }

    template <class T>
    std::optional<T> first(const QString& sql, const QVariantList& arguments = {})
    {
        Query rows = query(sql, arguments);
        return rows.next() ? std::optional<T>(rows.get<T>()) : std::nullopt;
    }

    /// Like first(), with the blank value if there is no row.
    template <class T>
    T value(const QString& sql, const QVariantList& arguments = {})
    {
        return first<T>(sql, arguments).value_or(T());
    }

    QStringList texts(const QString& sql, const QVariantList& arguments = {});
    std::vector<QVariantList> rows(const QString& sql, const QVariantList& arguments = {});
    bool exists(const QString& sql, const QVariantList& arguments = {});

    /// Adds a row, blank in the fields not named, and returns its rowid.
    qint64 insert(const QString& table, const Values& values);
    /// An insert to be run() once for each of many rows.
    Query prepare_insert(const QString& table, const QStringList& fields);
    /// Returns the number of rows changed.
    int update(const QString& table, const Values& values, const QString& where, const QVariantList& arguments = {});

    /// One record type may serve tables that differ: only the fields that `table` has are written.
    template <Record R>
    qint64 insert(const QString& table, R record)
    {
        return insert(table, stored_values(table, record.fields()));
    }

    template <Record R>
    int update(const QString& table, R record, const QString& where, const QVariantList& arguments = {})
    {
        return update(table, stored_values(table, record.fields()), where, arguments);
    }

    /// Stores all that `work` writes, or nothing if it throws. Inside another transaction it is a part of that one.
    void transaction(const std::function<void()>& work);
    /// Runs `work` with no other program in the database; a Failure if one has it open.
    void exclusively(const std::function<void()>& work);
    /// For work that replaces whole tables: takes away SQLite's hook that tells of each row before it changes, so
    /// that SQLite empties a table at once rather than row by row. Whoever set the hook finds it gone at its next look
    /// and takes everything as changed (`ListChanges`, which then has the main screen's lists read anew).
    void lift_row_hook();
    /// Gives the space of deleted rows back to the disk.
    void pack();

    /// For SQLite's own interfaces, such as backup.
    SQLite::Database& connection() { return *connection_; }

private:
    Database(const QString& folder, const QString& path, Access access);

    static Values stored_values(const QString& table, const FieldRefs& fields);
    /// A database of an earlier build holds the numbers that may be blank in columns that refuse NULL. Their tables
    /// are made anew, with every row as it was.
    void let_numbers_be_blank();
    void acquire(Access access);
    void run_script(const char* sql);

    QString folder_;
    /// What told the journal that lay beside the database as it was opened from any other; empty if there was none.
    QByteArray journal_;
    Access access_;
    FolderLock lock_;
    std::unique_ptr<SQLite::Database> connection_;
    int depth_ = 0;
};

/// "?, ?, ?" for `count` values.
QString placeholders(qsizetype count);
QVariantList to_arguments(const QStringList& texts);

} // namespace korvane
