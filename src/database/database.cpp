// Debian's SQLite has the hook that tells each change of a row before it is made, but its header declares it only
// when asked to.
#define SQLITE_ENABLE_PREUPDATE_HOOK

#include "database/database.h"

#include "database/integrity.h"
#include "database/sqlite_failure.h"
#include "platform/atomic_file.h"
#include "platform/paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <sqlite3.h>
#include <sys/stat.h>

namespace korvane {
namespace {

constexpr int application_id = 0x4B525656;
constexpr int busy_timeout_ms = 3000;

QString existing_file(const QString& folder)
{
    if (const auto path = find_entry(folder, Database::file_name))
        return *path;
    throw Failure(QString("There is no database in %1. Start the program in its installation folder.").arg(folder));
}

/// The text of an SQL value, folded as QString::toCaseFolded() does. Most text is ASCII, whose only folding is A to Z,
/// and a search folds every row, so that case takes a short way.
QByteArray folded(sqlite3_value* value)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    const int size = sqlite3_value_bytes(value);
    QByteArray bytes(text, size);
    if (!std::ranges::all_of(bytes, [](char c) { return uchar(c) < 0x80; }))
        return QString::fromUtf8(bytes).toCaseFolded().toUtf8();
    for (char& c : bytes) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return bytes;
}

void fold(sqlite3_context* context, int, sqlite3_value** arguments)
{
    const QByteArray text = folded(arguments[0]);
    sqlite3_result_text(context, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

/// holds_folded(word, text, ...): whether one of the texts, folded, holds `word`, which is folded already.
void holds_folded(sqlite3_context* context, int count, sqlite3_value** arguments)
{
    const auto* word = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    const QByteArrayView wanted(word, sqlite3_value_bytes(arguments[0]));
    for (int text = 1; text < count; ++text) {
        if (folded(arguments[text]).contains(wanted))
            return sqlite3_result_int(context, 1);
    }
    sqlite3_result_int(context, 0);
}

/// What tells the journal `path` from any other, including one that a copy or a later transaction puts in its place:
/// its file, size, time of change and first bytes, where SQLite keeps its header. Empty if there is none.
QByteArray journal_identity(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    QFile journal(path);
    static_cast<void>(journal.open(QIODevice::ReadOnly)); // one that cannot be read is told by the rest
    return QString("%1 %2 %3 %4.%5 ")
               .arg(status.st_dev)
               .arg(status.st_ino)
               .arg(status.st_size)
               .arg(status.st_mtim.tv_sec)
               .arg(status.st_mtim.tv_nsec, 9, 10, QChar(u'0'))
               .toUtf8() +
           QCryptographicHash::hash(journal.read(4096), QCryptographicHash::Sha256).toHex();
}

/// Whether the header of the journal `path` is zero, which makes it one that SQLite never applies: it writes the
/// header only once the rest of the journal is on the disk.
bool has_zeroed_header(const QString& path)
{
    QFile journal(path);
    return journal.open(QIODevice::ReadOnly) && journal.read(8) == QByteArray(8, '\0');
}

/// The last line of a note; empty if there is none.
QByteArray last_line(const QString& path)
{
    QFile note(path);
    if (!note.open(QIODevice::ReadOnly))
        return {};
    return note.readAll().trimmed().split('\n').last();
}

} // namespace

Database::Database(const QString& folder, Access access) : Database(folder, existing_file(folder), access)
{
    if (value<int>("PRAGMA application_id") != application_id)
        throw sqlite_failure(SQLite::Exception("", SQLITE_NOTADB), path());
    value<int>("SELECT count(*) FROM sqlite_schema"); // meets a damaged schema now rather than in the user's work

    if (const QString unchecked = path() + unchecked_suffix; QFileInfo::exists(unchecked)) {
        require_sound(path(),
                      "A journal that lay beside the database, as a crash or a copy leaves one, has been applied");
        // SQLite applies a journal as it first reads. One that it left as it was, whose header it had not written yet,
        // it never applies, and takes away only at the next write: until then, each opening would check again.
        if (const QString journal = path() + "-journal";
            !journal_.isEmpty() && journal_identity(journal) == journal_ && has_zeroed_header(journal)) {
            try {
                Disk disk;
                write_file(disk, path() + checked_suffix,
                           "The journal beside the database, which SQLite left as it was, lay there when the database "
                           "was checked whole and found sound:\n" +
                               journal_ + '\n');
            } catch (const Failure&) {
                // and the next opening checks again
            }
        }
        QFile::remove(unchecked);
    }
    let_numbers_be_blank();
}

Database::Database(const QString& folder, const QString& path, Access access)
    : folder_(folder), access_(access), lock_(folder)
{
    acquire(access);
    // SQLite applies a journal as soon as it reads, whether or not the journal belongs to this file; only a check of
    // the whole file tells. The note that asks for it lasts until a check has passed, however often one is cut off.
    journal_ = journal_identity(path + "-journal");
    const QString checked = path + checked_suffix;
    if (journal_.isEmpty()) {
        if (QFileInfo::exists(checked))
            QFile::remove(checked);
    } else if (!QFileInfo::exists(path + unchecked_suffix) && last_line(checked) != journal_) {
        Disk disk;
        write_file(
            disk, path + unchecked_suffix,
            "A journal lay beside the database when a program opened it. Every program checks the whole database "
            "as it opens it until the check has passed.\n");
    }
    try {
        connection_ = std::make_unique<SQLite::Database>(
            path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX, busy_timeout_ms);
        connection_->createFunction("fold", 1, true, nullptr, fold);
        connection_->createFunction("holds_folded", -1, true, nullptr, holds_folded);
    } catch (const SQLite::Exception& error) {
        throw sqlite_failure(error, path);
    }
    // A misspelt name in double quotes must be an error, not a text.
    sqlite3_db_config(connection_->getHandle(), SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(connection_->getHandle(), SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    run_script("PRAGMA synchronous = FULL; PRAGMA cache_size = -32768");
}

Database::~Database() = default;

void Database::create(const QString& folder, const std::function<void(Database&)>& fill)
{
    if (find_entry(folder, file_name))
        throw Failure(QString("The folder %1 already holds a database.").arg(folder));

    Disk disk;
    AtomicFile file(disk, path_below(folder, {file_name}));
    {
        Database db(folder, file.temporary_path(), Access::exclusive);
        // Nothing to protect yet: the file gets its name only when it is whole.
        db.run_script("PRAGMA auto_vacuum = INCREMENTAL; PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY");
        db.execute(QString("PRAGMA application_id = %1").arg(application_id));
        db.transaction([&] {
            for (const Table& table : tables())
                db.execute(table.create_sql());
            for (const QString& view : create_views_sql())
                db.execute(view);
            fill(db);
            for (const Table& table : tables()) {
                for (const Tag& tag : table.indexes())
                    db.execute(table.create_index_sql(tag));
            }
        });
    }
    file.commit();
}

QString Database::path() const
{
    return QString::fromStdString(connection_->getFilename());
}

Query Database::prepare(const QString& sql)
{
    return {*connection_, sql};
}

Query Database::query(const QString& sql, const QVariantList& arguments)
{
    Query query = prepare(sql);
    query.bind(arguments);
    return query;
}

int Database::execute(const QString& sql, const QVariantList& arguments)
{
    return prepare(sql).run(arguments);
}

QStringList Database::texts(const QString& sql, const QVariantList& arguments)
{
    QStringList result;
    for (Query rows = query(sql, arguments); rows.next();)
        result << rows.text(0);
    return result;
}

std::vector<QVariantList> Database::rows(const QString& sql, const QVariantList& arguments)
{
    std::vector<QVariantList> result;
    for (Query rows = query(sql, arguments); rows.next();)
        result.push_back(rows.values());
    return result;
}

bool Database::exists(const QString& sql, const QVariantList& arguments)
{
    return query(sql, arguments).next();
}

qint64 Database::insert(const QString& table, const Values& values)
{
    QStringList fields;
    QVariantList arguments;
    for (const auto& [field, value] : values) {
        fields << field;
        arguments << value;
    }
    prepare_insert(table, fields).run(arguments);
    return connection_->getLastInsertRowid();
}

Query Database::prepare_insert(const QString& table, const QStringList& fields)
{
    if (fields.isEmpty())
        return prepare("INSERT INTO " + quoted(table) + " DEFAULT VALUES");

    QStringList columns;
    for (const QString& field : fields)
        columns << quoted(field);
    return prepare(
        QString("INSERT INTO %1 (%2) VALUES (%3)").arg(quoted(table), columns.join(", "), placeholders(fields.size())));
}

int Database::update(const QString& table, const Values& values, const QString& where, const QVariantList& arguments)
{
    QStringList assignments;
    QVariantList assigned;
    for (const auto& [field, value] : values) {
        assignments << quoted(field) + " = ?";
        assigned << value;
    }
    return execute(QString("UPDATE %1 SET %2 WHERE %3").arg(quoted(table), assignments.join(", "), where),
                   assigned + arguments);
}

void Database::transaction(const std::function<void()>& work)
{
    const bool outermost = depth_ == 0;
    run_script(outermost ? "BEGIN IMMEDIATE" : "SAVEPOINT part");
    const QScopedValueRollback nesting(depth_, depth_ + 1);
    try {
        work();
        run_script(outermost ? "COMMIT" : "RELEASE part");
    } catch (...) {
        // After some errors SQLite has rolled back by itself, and this one fails harmlessly.
        connection_->tryExec(outermost ? "ROLLBACK" : "ROLLBACK TO part; RELEASE part");
        throw;
    }
}

void Database::lift_row_hook()
{
    sqlite3_preupdate_hook(connection_->getHandle(), nullptr, nullptr);
}

void Database::exclusively(const std::function<void()>& work)
{
    acquire(Access::exclusive);
    const auto release = qScopeGuard([this, before = access_] {
        access_ = before;
        static_cast<void>(lock_.acquire(before)); // giving way is never refused
    });
    access_ = Access::exclusive;
    work();
}

void Database::pack()
{
    run_script("PRAGMA incremental_vacuum");
}

Values Database::stored_values(const QString& table_name, const FieldRefs& fields)
{
    const Table& stored = table(table_name);
    Values values;
    for (const FieldRef& member : fields) {
        if (const Field* field = stored.find(member.name); field && !field->serial)
            values.emplace_back(member.name, member.get());
    }
    return values;
}

void Database::let_numbers_be_blank()
{
    for (const Table& table : tables()) {
        QStringList blankable;
        for (const Field& field : table.fields) {
            if (field.may_be_blank)
                blankable << field.name;
        }
        if (blankable.isEmpty() ||
            !exists(QString("SELECT 1 FROM pragma_table_info(?) WHERE \"notnull\" AND name IN (%1)")
                        .arg(placeholders(blankable.size())),
                    QVariantList{table.name} + to_arguments(blankable)))
            continue;

        // SQLite cannot change a column, so the table is made anew, with its rows under their rowids.
        const QStringList held = texts("SELECT name FROM pragma_table_info(?)", {table.name});
        QStringList columns{"rowid"};
        for (const QString& name : table.field_names()) {
            if (held.contains(name))
                columns << quoted(name);
        }
        const QString former = quoted(table.name + "_former");
        transaction([&] {
            execute(QString("ALTER TABLE %1 RENAME TO %2").arg(quoted(table.name), former));
            execute(table.create_sql());
            execute(
                QString("INSERT INTO %1 (%2) SELECT %2 FROM %3").arg(quoted(table.name), columns.join(", "), former));
            execute("DROP TABLE " + former); // and its indexes, whose names the new ones take
            for (const Tag& tag : table.indexes())
                execute(table.create_index_sql(tag));
        });
    }
}

void Database::acquire(Access access)
{
    if (!lock_.acquire(access))
        throw Failure(QString("The database in %1 is in use by another program. Close it and try again.").arg(folder_));
}

void Database::run_script(const char* sql)
{
    translated(*connection_, [&] { connection_->exec(sql); });
}

QString placeholders(qsizetype count)
{
    return QStringList(count, "?").join(", ");
}

QVariantList to_arguments(const QStringList& texts)
{
    return {texts.begin(), texts.end()};
}

} // namespace korvane
