#include "system_setup/exchange/data_sets/core/set_merge.h"

#include "database/bulk_load.h"
#include "system_setup/exchange/data_sets/core/data_set.h"
#include "system_setup/exchange/data_sets/core/set_reader.h"

#include <QSet>

namespace korvane {
namespace {

using RowTest = std::function<bool(const QVariantList&)>;

/// The fields of a file that the import leaves out, so that a new row has their blanks: a report arrives with no way
/// of delivering its copy chosen (`closure`) and not under review, its orders with no comply-before-opening, and a
/// licence of a set of directories with no report number.
QStringList not_taken(const QString& table, ImportScope scope)
{
    if (table == u"licenz" && scope == ImportScope::directories)
        return {"report_num"};
    const auto header = std::ranges::find(kinds(), table, &Kind::header_table);
    if (header != kinds().end())
        return {"closure", "review"};
    const auto orders = std::ranges::find(kinds(), table, &Kind::order_table);
    return orders == kinds().end() ? QStringList() : QStringList{"cbo"};
}

SetReader open_file(const QString& folder, const QString& table, ImportScope scope)
{
    return {folder, table, not_taken(table, scope)};
}

/// Some of the fields of a file's rows.
class Projection {
public:
    Projection(const SetReader& file, const QStringList& names)
    {
        for (const QString& name : names)
            places_.push_back(file.fields().indexOf(name));
    }

    QVariantList of(const QVariantList& row) const
    {
        QVariantList values;
        for (const qsizetype place : places_)
            values << row[place];
        return values;
    }

private:
    std::vector<qsizetype> places_;
};

// Directories

QStringList key_fields(const Table& table)
{
    if (table.name == u"l_type")
        return {"estab", "category"};
    if (table.name == u"subfacility")
        return {"estab", "master_id", "facility_id"};
    return {"estab"};
}

/// The fields of a row already held that take the set's values.
QStringList replaced_fields(const SetReader& file)
{
    if (file.table().name == u"estab_info")
        return {};
    const QStringList kept = key_fields(file.table()) << "report_num"
                                                      << "isdeleted";
    QStringList replaced = file.fields();
    replaced.removeIf([&](const QString& field) { return kept.contains(field); });
    return replaced;
}

Query prepare_lookup(Database& db, const Table& table)
{
    // The "+" keeps SQLite to the index on the establishment, which narrows the search the most.
    return db.prepare(
        QString("SELECT min(rowid) FROM %1 WHERE %2 = ?").arg(table.name, key_fields(table).join(" = ? AND +")));
}

std::optional<Query> prepare_update(Database& db, const SetReader& file)
{
    QStringList assignments;
    for (const QString& field : replaced_fields(file)) {
        // A blank in an optional field may only mean that the set's writer does not carry it.
        assignments
            << QString(file.is_optional(field) ? "%1 = coalesce(nullif(?, ''), %1)" : "%1 = ?").arg(quoted(field));
    }
    if (assignments.isEmpty())
        return std::nullopt;
    return db.prepare(QString("UPDATE %1 SET %2 WHERE rowid = ?").arg(file.table().name, assignments.join(", ")));
}

void merge_by_key(Database& db, SetReader file, const Progress& progress, std::vector<AlteredText>& noted)
{
    const Projection key(file, key_fields(file.table()));
    const Projection replaced(file, replaced_fields(file));
    Query lookup = prepare_lookup(db, file.table());
    Query insert = db.prepare_insert(file.table().name, file.fields());
    std::optional<Query> update = prepare_update(db, file);

    file.for_each_row(
        progress,
        [&](const QVariantList& row) {
            lookup.bind(key.of(row)).next();
            if (const QVariant rowid = lookup.value(0); rowid.isNull())
                insert.run(row);
            else if (update)
                update->run(replaced.of(row) << rowid);
            else
                return false;
            return true;
        },
        noted);
}

// Reports

QSet<QString> report_numbers(Database& db, const QString& table)
{
    const QStringList numbers = db.texts("SELECT rptnumber FROM " + table);
    return {numbers.begin(), numbers.end()};
}

void append_rows(Database& db, SetReader& file, const Progress& progress, const RowTest& is_new,
                 std::vector<AlteredText>& noted)
{
    const auto append = [&] {
        Query insert = db.prepare_insert(file.table().name, file.fields());
        file.for_each_row(
            progress,
            [&](const QVariantList& row) {
                if (!is_new(row))
                    return false;
                insert.run(row);
                return true;
            },
            noted);
    };
    if (file.count() > db.value<qint64>("SELECT count(*) FROM " + file.table().name))
        bulk_load(db, file.table(), append, progress);
    else
        append();
}

/// For headers and CFP forms: one row a report.
void add_new_reports(Database& db, SetReader file, const Progress& progress, std::vector<AlteredText>& noted)
{
    QSet<QString> held = report_numbers(db, file.table().name);
    const qsizetype number = file.fields().indexOf("rptnumber");
    append_rows(
        db, file, progress,
        [&](const QVariantList& row) {
            const qsizetype before = held.size();
            held << row[number].toString();
            return held.size() > before;
        },
        noted);
}

/// The rows of a dependent table that have no header, as an earlier import may have left them.
class HeaderlessRows {
public:
    HeaderlessRows(Database& db, const SetReader& file, const Kind& kind) : telling_(file, telling_fields(file))
    {
        const QString sql = QString("SELECT %1 FROM %2 WHERE rptnumber NOT IN (SELECT rptnumber FROM %3)")
                                .arg(column_list(telling_fields(file)), file.table().name, kind.header_table);
        for (Query rows = db.query(sql); rows.next();)
            ++unmatched_[texts(rows.values())];
    }

    /// Whether one of them is `row`. Each answers for one row of the set only.
    bool match(const QVariantList& row)
    {
        if (unmatched_.isEmpty())
            return false;
        const auto found = unmatched_.find(texts(telling_.of(row)));
        return found != unmatched_.end() && (*found)-- > 0;
    }

private:
    /// Not those that a transfer or a repair changes later, nor those that some sets lack.
    static QStringList telling_fields(const SetReader& file)
    {
        QStringList fields = file.fields();
        fields.removeIf([&](const QString& name) {
            const FieldType type = file.table().field(name).type;
            return type == FieldType::memo || type == FieldType::picture || name == u"trans" || name == u"categ_desc" ||
                   file.is_optional(name);
        });
        return fields;
    }

    static QStringList texts(const QVariantList& values) { return QVariant(values).toStringList(); }

    Projection telling_;
    QHash<QStringList, int> unmatched_;
};

void merge_reports(Database& db, const QString& folder, const Kind& kind, const Progress& progress,
                   std::vector<AlteredText>& noted)
{
    // The headers come last, so that until then their table tells which reports were held before.
    const QSet<QString> held = report_numbers(db, kind.header_table);
    for (const QString& name : kind.detail_tables()) {
        SetReader file = open_file(folder, name, ImportScope::inspections);
        HeaderlessRows headerless(db, file, kind);
        const qsizetype number = file.fields().indexOf("rptnumber");
        append_rows(
            db, file, progress,
            [&](const QVariantList& row) { return !held.contains(row[number].toString()) && !headerless.match(row); },
            noted);
    }
    add_new_reports(db, open_file(folder, kind.header_table, ImportScope::inspections), progress, noted);
}

} // namespace

QStringList imported_tables(ImportScope scope)
{
    return (scope == ImportScope::inspections ? QStringList() : directory_tables()) +
           (scope == ImportScope::directories ? QStringList() : inspection_tables());
}

Merged merge_data_set(Database& db, const QString& folder, ImportScope scope, const Progress& progress,
                      const std::function<void(const std::vector<AlteredText>& foreign)>& before_commit)
{
    for (const QString& name : imported_tables(scope))
        const SetReader checked = open_file(folder, name, scope); // so that a faulty last file costs no long wait

    // Thrown to take the merge back.
    struct TooLong {
        std::vector<AlteredText> texts;
    };
    std::vector<AlteredText> noted;
    try {
        db.transaction([&] {
            db.lift_row_hook();
            if (scope != ImportScope::inspections) {
                for (const QString& name : directory_tables())
                    merge_by_key(db, open_file(folder, name, scope), progress, noted);
            }
            if (scope == ImportScope::directories) {
                db.execute("UPDATE licenz SET changed = 0 WHERE changed");
            } else {
                for (const Kind& kind : kinds())
                    merge_reports(db, folder, kind, progress, noted);
                add_new_reports(db, {folder, cfp_table}, progress, noted);
            }
            if (std::ranges::any_of(noted, &AlteredText::kept))
                throw TooLong{std::move(noted)};
            if (before_commit)
                before_commit(noted);
        });
    } catch (TooLong& too_long) {
        std::erase_if(too_long.texts, [](const AlteredText& text) { return text.kept == 0; });
        return {.too_long = std::move(too_long.texts)};
    }
    return {.foreign = std::move(noted)};
}

} // namespace korvane
