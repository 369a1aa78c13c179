#include "system_setup/exchange/transfer/core/outgoing_rows.h"

#include "formats/code_page.h"
#include "formats/dbf_field.h"
#include "records/kind.h"
#include "records/table_files.h"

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

/// Puts "?" for each character that code page 1252 lacks in these texts of the work table.
void replace_lacking_characters(Database& db, const QString& work_table, const QStringList& fields)
{
    const CodePage& code_page = CodePage::windows_1252();
    QStringList beyond_ascii;
    for (const QString& field : fields)
        beyond_ascii << QString("length(%1) <> length(CAST(%1 AS BLOB))").arg(quoted(field));
    const QString sql = "SELECT rowid, %1 FROM %2 WHERE %3";
    for (const QVariantList& row : db.rows(sql.arg(column_list(fields), work_table, beyond_ascii.join(" OR ")))) {
        Values sendable;
        for (qsizetype field = 0; field < fields.size(); ++field) {
            if (const QString text = row[field + 1].toString(); !code_page.lacking(text).isEmpty())
                sendable.emplace_back(fields[field], code_page.decode(code_page.encode(text)));
        }
        if (!sendable.empty())
            db.update(work_table, sendable, "rowid = ?", {row[0]});
    }
}

/// A licence goes back to the central office, whose record it is: each transfer loads the licensed directory from
/// the office's files, and the changed mark comes with them or with copies of their records. Entry leaves out the
/// characters that code page 1252 lacks, so such a character in a licence is one that the office sent, and has. It
/// goes back as "?", rather than stop every transfer until somebody edits a record that the next one replaces anyway.
/// The same holds for the hazard that a report's rows take from the licence.
void keep_office_texts_sendable(Database& db)
{
    QStringList licence_texts;
    for (const Field& field : table("lctemp").fields) {
        if (field.type == FieldType::text)
            licence_texts << field.name;
    }
    replace_lacking_characters(db, "lctemp", licence_texts);
    replace_lacking_characters(db, "rp_tmp", {"hazard"});
}

/// Names the field of a report or an order from which a field of `rp_tmp` is taken, and the record that holds it.
void name_source(Misfit& misfit, QString& record)
{
    static const QHash<QString, QString> header_fields = {
        {"insp", "rptnumber"}, {"oper", "oper_id"}, {"date", "inspdate"}, {"type", "insptype"}};
    static const QStringList order_fields = {"order_num", "ord_code", "clrdate", "tier"};
    const Table& rp_tmp = table("rp_tmp");
    const auto value = [&](const char* field) { return misfit.row[rp_tmp.field_names().indexOf(field)].toString(); };
    const bool has_orders = value("order_num") != u"AAAA";

    if (misfit.field == u"hazard") {
        record = QString("the licensed establishment %1 (sent with %2)").arg(value("estab"), record);
    } else if (order_fields.contains(misfit.field) || (misfit.field == u"estab" && has_orders)) {
        record = QString("order %1 of %2").arg(value("order_num"), record);
        misfit.field = misfit.field == u"estab" ? "e_num" : misfit.field;
    } else if (misfit.field == u"estab") {
        misfit.field = "licennum";
    } else if (misfit.field == u"num_ncrit") {
        misfit.field = value("ord_type") == kind(KindId::lodging).transfer_letter ? "score" : "violat";
    } else {
        misfit.field = header_fields.value(misfit.field, misfit.field);
    }
}

} // namespace

std::optional<QString> find_unsendable(Database& db)
{
    for (const char* name : {"rp_tmp", "lctemp", "cfptemp"}) {
        const Table& work_table = table(name);
        auto misfit = find_misfit(db, work_table, "1");
        if (!misfit)
            continue;
        QString record = record_name(work_table, misfit->row);
        if (work_table.name == u"rp_tmp")
            name_source(*misfit, record);
        else
            misfit->field = source_name(work_table.name == u"lctemp" ? "licenz" : "fei_report", misfit->field);
        return misfit_sentence(*misfit, record) + "\n\nNothing was sent, and no record was marked as sent. " +
               misfit_advice("transfer");
    }
    return std::nullopt;
}

void gather_outgoing_rows(Database& db)
{
    for (const QString work_table : {"rp_tmp", "lctemp", "cfptemp"})
        db.execute("DELETE FROM " + work_table);
    for (const Kind& kind : kinds())
        gather_reports(db, kind);
    gather_copies(db, "lctemp", "licenz", "changed");
    gather_copies(db, "cfptemp", "fei_report", "NOT trans");
    keep_office_texts_sendable(db);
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
