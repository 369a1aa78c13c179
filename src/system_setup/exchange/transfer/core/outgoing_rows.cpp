#include "system_setup/exchange/transfer/core/outgoing_rows.h"

#include "formats/dbf_field.h"
#include "records/kind.h"
#include "records/table_files.h"

#include <QSet>

namespace korvane {
namespace {

/// The fields of `rp_tmp` with their SQL over the header `h` and the order `o`. Those not named stay blank.
std::vector<std::pair<QString, QString>> inspection_row(const Kind& kind)
{
    std::vector<std::pair<QString, QString>> row = {
        {"estab", "coalesce(o.e_num, h.licennum)"},
        {"hazard", "coalesce((SELECT hazard FROM licenz WHERE estab = h.licennum ORDER BY rowid), '')"},
        {"insp", "rtrim(substr(h.rptnumber, 1, 4))"},
        {"oper", "h.oper_id"},
        {"date", "h.inspdate"},
        {"time", "h.time"},
        {"type", "h.insptype"},
        {"order_num", "coalesce(o.order_num, 'AAAA')"},
        {"ord_type", u'\'' + kind.transfer_letter + u'\''},
        {"ord_code", "coalesce(o.ord_code, '1')"},
        {"clrdate", "o.clrdate"},
        {"rptnumber", "h.rptnumber"},
        {"followup", "h.insptype = '2'"},
        {"announced", "h.announced_insp"},
    };
    const auto add_count = [&](const QString& field, const QString& header_field) {
        row.emplace_back(field, "iif(o.rowid IS NULL, 0, h." + header_field + ')');
    };
    if (kind.is(KindId::food)) {
        row.emplace_back("tier", "coalesce(o.tier, '')");
        for (const char* count : {"tier1", "tier2", "tiernon"})
            add_count(count, count);
    } else if (kind.is(KindId::lodging)) {
        add_count("score", "score");
        add_count("num_ncrit", "score");
    } else {
        add_count("num_ncrit", "violat");
    }
    return row;
}

void gather_reports(Database& db, const Kind& kind)
{
    QStringList fields, values;
    for (const auto& [field, value] : inspection_row(kind)) {
        fields << field;
        values << value;
    }
    db.execute(QString("INSERT INTO rp_tmp (%1) SELECT %2 FROM %3 h LEFT JOIN %4 o ON o.rptnumber = h.rptnumber"
                       " WHERE NOT h.trans ORDER BY h.rowid, o.rowid")
                   .arg(column_list(fields), values.join(", "), kind.header_table, kind.order_table));
}

/// The field of the table `source` that a file names `field`, cut to ten characters.
QString source_name(const QString& source, const QString& field)
{
    const QStringList names = table(source).field_names();
    const auto uncut = std::ranges::find(names, dbf_name(field), [](const QString& name) { return dbf_name(name); });
    return uncut == names.end() ? field : *uncut;
}

/// The work table's field names are those of `source`, cut as in a file.
void gather_copies(Database& db, const QString& work_table, const QString& source, const QString& where)
{
    const QStringList fields = table(work_table).field_names();
    QStringList source_fields;
    for (const QString& field : fields)
        source_fields << source_name(source, field);
    db.execute(QString("INSERT INTO %1 (%2) SELECT %3 FROM %4 WHERE %5 ORDER BY rowid")
                   .arg(work_table, column_list(fields), column_list(source_fields), source, where));
}

constexpr const char* work_tables[] = {"rp_tmp", "lctemp", "cfptemp"};

/// The record of the database, and its field, from which `field` of `row`, a row of a work table, is taken.
std::pair<QString, QString> source_of(const Table& work_table, const QString& field, const QVariantList& row)
{
    QString record = record_name(work_table, row);
    if (work_table.name != u"rp_tmp")
        return {record, source_name(work_table.name == u"lctemp" ? "licenz" : "fei_report", field)};

    static const QHash<QString, QString> header_fields = {
        {"insp", "rptnumber"}, {"oper", "oper_id"}, {"date", "inspdate"}, {"type", "insptype"}};
    static const QStringList order_fields = {"order_num", "ord_code", "clrdate", "tier"};
    const auto value = [&](const char* name) { return row[work_table.field_names().indexOf(name)].toString(); };
    const bool has_orders = value("order_num") != u"AAAA";

    if (field == u"hazard")
        return {QString("the licensed establishment %1 (sent with %2)").arg(value("estab"), record), field};
    if (order_fields.contains(field) || (field == u"estab" && has_orders))
        return {QString("order %1 of %2").arg(value("order_num"), record), field == u"estab" ? "e_num" : field};
    if (field == u"estab")
        return {record, "licennum"};
    if (field == u"num_ncrit")
        return {record, value("ord_type") == kind(KindId::lodging).transfer_letter ? "score" : "violat"};
    return {record, header_fields.value(field, field)};
}

/// Puts "?" in the texts of the work tables for each character that code page 1252 lacks, and names each record and
/// field whose text is so sent, once. Reports, CFP forms and changed licences copy such texts from a licence, which
/// holds them as the central office sent them (carry_lacking_characters()); a refusal would stop every transfer, since
/// no screen edits most of these copies.
std::vector<AlteredText> make_sendable(Database& db)
{
    std::vector<AlteredText> altered;
    QSet<std::pair<QString, QString>> named;
    for (const char* name : work_tables) {
        const Table& work_table = table(name);
        const std::vector<DbfField> layout = dbf_fields(work_table);
        QStringList beyond_ascii;
        for (const Field& field : work_table.fields) {
            if (field.type == FieldType::text || field.type == FieldType::memo)
                beyond_ascii << QString("length(%1) <> length(CAST(%1 AS BLOB))").arg(quoted(field.name));
        }
        // Most rows are passed over by the database itself: a character beyond ASCII takes more than one byte.
        const QString sql = "SELECT rowid, %1 FROM %2 WHERE %3 ORDER BY rowid";
        for (const QVariantList& selected :
             db.rows(sql.arg(column_list(work_table.field_names()), work_table.name, beyond_ascii.join(" OR ")))) {
            const QVariantList row = selected.mid(1);
            Values sendable;
            for (qsizetype field = 0; field < row.size(); ++field) {
                QVariant value = row[field];
                const auto lacking = carry_lacking_characters(layout[std::size_t(field)], value);
                if (!lacking)
                    continue;
                sendable.emplace_back(work_table.fields[std::size_t(field)].name, value);
                auto [record, source_field] = source_of(work_table, work_table.fields[std::size_t(field)].name, row);
                if (!named.contains({record, source_field})) {
                    named.insert({record, source_field});
                    altered.push_back({.record = std::move(record),
                                       .field = std::move(source_field),
                                       .text = row[field].toString(),
                                       .lacking = *lacking});
                }
            }
            if (!sendable.empty()) // the rest of what lies beyond ASCII, such as "é", the files carry as it is
                db.update(work_table.name, sendable, "rowid = ?", {selected[0]});
        }
    }
    return altered;
}

} // namespace

std::optional<QString> find_unsendable(Database& db)
{
    for (const char* name : work_tables) {
        const Table& work_table = table(name);
        auto misfit = find_misfit(db, work_table, "1");
        if (!misfit)
            continue;
        auto [record, field] = source_of(work_table, misfit->field, misfit->row);
        misfit->field = std::move(field);
        return misfit_sentence(*misfit, record) + "\n\nNothing was sent, and no record was marked as sent. " +
               misfit_advice("transfer");
    }
    return std::nullopt;
}

std::vector<AlteredText> gather_outgoing_rows(Database& db)
{
    for (const QString work_table : work_tables)
        db.execute("DELETE FROM " + work_table);
    for (const Kind& kind : kinds())
        gather_reports(db, kind);
    gather_copies(db, "lctemp", "licenz", "changed");
    gather_copies(db, "cfptemp", "fei_report", "NOT trans");
    return make_sendable(db);
}

void mark_as_sent(Database& db)
{
    for (const Kind& kind : kinds()) {
        db.update(kind.order_table, {{"trans", true}}, "NOT trans");
        db.update(kind.header_table, {{"trans", true}}, "NOT trans");
    }
    db.update("licenz", {{"changed", false}}, "changed");
    db.update("fei_report", {{"trans", true}}, "NOT trans");
}

} // namespace korvane
