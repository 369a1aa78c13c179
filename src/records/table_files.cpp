/*
 * Moves rows between database tables and DBF files, and puts into words which record holds a value
 * that does not fit. For files going out, a layout is derived from the table, SQL picks out
 * suspicious rows, and each of their values is then checked exactly. For files coming in,
 * TableReader fits each row to the table's fields and can note the texts that were cut or have
 * characters outside code page 1252. Layouts, column lists and whole rows are matched by position,
 * so all must keep the order of the table's fields.
 */
#include "records/table_files.h"

#include "formats/code_page.h"
#include "records/kind.h"

#include <QFileInfo>
#include <algorithm>

namespace korvane {
namespace {

// Memos and pictures share the type M. carry_lacking_characters() tells them apart by the value,
// which is a QByteArray for a picture.
char dbf_type(FieldType type)
{
    switch (type) {
    case FieldType::text:
        return 'C';
    case FieldType::number:
        return 'N';
    case FieldType::date:
        return 'D';
    case FieldType::logical:
        return 'L';
    case FieldType::memo:
    case FieldType::picture:
        break;
    }
    return 'M';
}

/// SQL that is true where `field` may hold a value that dbf_misfit() finds; false only where it surely does not.
QString may_misfit(const Field& field)
{
    const QString name = quoted(field.name);
    // A character beyond ASCII takes more than one byte.
    const QString beyond_ascii = QString("length(%1) <> length(CAST(%1 AS BLOB))").arg(name);
    // The tests lean towards suspicion. An "é" counts as one character but two bytes and so is
    // suspected, although code page 1252 has it; dbf_misfit() settles the matter.
    switch (field.type) {
    case FieldType::text:
        return QString("length(%1) > %2 OR %3").arg(name).arg(field.width).arg(beyond_ascii);
    case FieldType::memo:
        return beyond_ascii;
    // With 2 decimals the format becomes '%.2f', so 12345.678 is measured as "12345.68", 8
    // characters. A value stored as text is suspected whatever its length.
    case FieldType::number:
        return QString("typeof(%1) NOT IN ('integer', 'real', 'null') OR length(printf('%.%2f', %1)) > %3")
            .arg(name)
            .arg(field.decimals)
            .arg(field.width);
    case FieldType::date:
    case FieldType::logical:
    case FieldType::picture:
        break;
    }
    // Empty means that the field needs no check, and find_misfit() leaves it out of the query.
    return {};
}

// Gives null if no kind has the table, which record_name() allows for.
const Kind* kind_of_table(const QString& table)
{
    if (table == u"fei_report" || table == u"cfptemp")
        return &kind(KindId::food);
    for (const Kind& kind : kinds()) {
        if (kind.header_table == table || kind.detail_tables().contains(table))
            return &kind;
    }
    return nullptr;
}

// An empty cell counts as blank too.
bool is_blank(const QByteArray& cell)
{
    return std::ranges::all_of(cell, [](char byte) { return byte == ' ' || byte == '\0'; });
}

/// The length of `text` without its trailing blanks, which no field keeps.
qsizetype unpadded_size(const QString& text)
{
    // Only blanks at the end are dropped: " AB  " has the size 3.
    qsizetype size = text.size();
    while (size > 0 && text[size - 1] == u' ')
        --size;
    return size;
}

} // namespace

QStringList directory_tables()
{
    return {"licenz", "nonlicenz", "l_type", "subfacility", "local_cat", "address2", "estab_info"};
}

QStringList inspection_tables()
{
    QStringList names;
    for (const Kind& kind : kinds())
        names << kind.header_table << kind.detail_tables();
    return names << "fei_report";
}

bool travels(const QString& table)
{
    // Built at the first call and kept, so later calls only search the list.
    static const QStringList all = directory_tables() + inspection_tables();
    return all.contains(table);
}

std::optional<Misfit> find_misfit(Database& db, const Table& table, const QString& condition)
{
    QStringList suspicions;
    for (const Field& field : table.fields) {
        if (const QString suspicion = may_misfit(field); !suspicion.isEmpty())
            suspicions << '(' + suspicion + ')';
    }
    // No field can misfit, so the table need not be read.
    if (suspicions.isEmpty())
        return std::nullopt;

    const std::vector<DbfField> layout = dbf_fields(table);
    // NOT INDEXED makes SQLite walk the table itself, which already yields rowid order. The four
    // texts are put in by a single arg() call, so a '%.2f' within the suspicions is not taken for
    // a place marker.
    const QString sql = "SELECT %1 FROM %2 NOT INDEXED WHERE (%3) AND (%4) ORDER BY rowid";
    for (Query rows =
             db.query(sql.arg(column_list(table.field_names()), table.name, condition, suspicions.join(" OR ")));
         rows.next();) {
        const QVariantList row = rows.values();
        // One index serves the layout, the row and the table's fields, because the query selects
        // the columns in the table's order. A suspected row may prove to fit, and the search then
        // goes on.
        for (std::size_t field = 0; field < layout.size(); ++field) {
            if (auto trouble = dbf_misfit(layout[field], row[qsizetype(field)]))
                return Misfit{table.fields[field].name, row[qsizetype(field)].toString(), *trouble, row};
        }
    }
    return std::nullopt;
}

std::optional<QString> carry_lacking_characters(const DbfField& field, QVariant& value)
{
    const bool is_text = field.type == 'C' || (field.type == 'M' && value.typeId() != QMetaType::QByteArray);
    if (!is_text)
        return std::nullopt;
    const CodePage& code_page = CodePage::windows_1252();
    const QString text = value.toString();
    QString lacking = code_page.lacking(text);
    if (lacking.isEmpty())
        return std::nullopt;
    // A round trip through the code page puts in the "?": "Łódź" becomes "?ód?", since the code
    // page has "ó" but neither "Ł" nor "ź". A text that lacks nothing has already returned with
    // `value` untouched.
    value = code_page.decode(code_page.encode(text));
    return lacking;
}

QString lacking_trouble(const QString& lacking)
{
    // Checked as a memo, so that no width comes into it. `lacking` must hold at least one
    // character that the code page lacks, since the result is dereferenced without a test.
    return *dbf_misfit({{}, 'M'}, lacking);
}

QString record_name(const Table& table, const QVariantList& row)
{
    // A field that the table does not have reads as empty, so tables with different fields can
    // share the code below. `row` must have a value for each field of the table.
    const auto value = [&](const QString& field) {
        const qsizetype place = table.field_names().indexOf(field);
        return place < 0 ? QString() : row[place].toString().trimmed();
    };
    const QString estab = table.find("estab") ? value("estab") : value("e_num");
    if (table.name == u"licenz" || table.name == u"nonlicenz" || table.name == u"lctemp") {
        const QString which = table.name == u"nonlicenz" ? "non-licensed" : "licensed";
        return QString("the %1 establishment %2 (%3)").arg(which, estab, value("name"));
    }
    if (table.name == u"lic_code")
        return QString("the license category code %1").arg(value("code"));
    static const QHash<QString, QString> parts = {
        {"l_type", "license category %1"}, {"subfacility", "sub-facility \"%1\""}, {"local_cat", "facility classes"},
        {"address2", "mailing address"},   {"estab_info", "extra information"},
    };
    if (parts.contains(table.name)) {
        QString part = parts[table.name];
        // "facility classes" and some others have no place marker, and Qt prints a warning when
        // arg() finds none.
        if (part.contains(u'%'))
            part = part.arg(value(table.name == u"l_type" ? "category" : "desc"));
        return "the " + part + " of the establishment " + estab;
    }

    const Kind* kind = kind_of_table(table.name);
    // The rows of this table can be of different kinds, so the letter in `ord_type` decides. An
    // unknown letter leaves the kind out, which gives "the report" and the number.
    if (table.name == u"rp_tmp") {
        const auto sent = std::ranges::find(kinds(), value("ord_type"), &Kind::transfer_letter);
        kind = sent == kinds().end() ? nullptr : &*sent;
    }
    const QString report = QString("the %1report %2").arg(kind ? kind->name + ' ' : QString(), value("rptnumber"));
    if (table.name == u"fei_report" || table.name == u"cfptemp")
        return "the CFP form of " + report;
    if (table.name == u"rp_tmp")
        return report;
    if (kind && table.name == kind->order_table)
        return QString("order %1 of %2").arg(value("order_num"), report);
    if (kind && table.name != kind->header_table)
        return "a reading of " + report;
    return report;
}

QString AlteredText::trouble() const
{
    // Both troubles can apply to one text and are then joined, as in: holds "Ł", which the carrier
    // cannot carry, and is 40 characters long, where the field holds 30.
    QStringList troubles;
    if (!lacking.isEmpty()) {
        troubles << (carrier.isEmpty() ? lacking_trouble(lacking)
                                       : QString("holds \"%1\", which %2 cannot carry").arg(lacking, carrier));
    }
    if (kept > 0) {
        // Counted in code points, so that a character stored as a surrogate pair counts once.
        troubles << QString("is %1 characters long, where %2 holds %3")
                        .arg(text.toUcs4().size())
                        .arg(holder.isEmpty() ? QString("the field") : holder)
                        .arg(kept);
    }
    return troubles.join(", and ");
}

// The reader keeps a reference to `table` and pointers to the target fields, so these must outlive
// it.
TableReader::TableReader(const QString& path, const Table& table, const QStringList& names)
    : DbfReader(path), table_(table)
{
    for (const QString& name : names)
        take(name, table.field(name));
}

void TableReader::take(const QString& name, const Field& target, Blanks blanks)
{
    // `target` must belong to the reader's table: its place there is later used as an index by
    // note(), and a field not found would give -1.
    taken_.push_back({field(name), &target, table_.field_names().indexOf(target.name), blanks});
}

QVariantList TableReader::fitted_row(std::vector<AlteredText>* noted) const
{
    QVariantList values;
    values.reserve(std::ssize(taken_));
    std::vector<AlteredText> texts;
    for (const Taken& taken : taken_) {
        const Field& target = *taken.target;
        // Picture bytes are passed on as they are, without fitting or noting.
        if (target.type == FieldType::picture) {
            values << bytes(taken.index);
            continue;
        }
        if (target.may_be_blank && is_blank(bytes(taken.index))) {
            values << QVariant(); // value() gives a blank number as 0
            continue;
        }
        QVariant value = this->value(taken.index);
        const bool is_text = target.type == FieldType::text || target.type == FieldType::memo;
        // Trimmed before fitting, so that leading blanks do not use up the width. In a field of 5,
        // "  ABCDE" then stays whole instead of being cut to "  ABC".
        if (is_text && taken.blanks == Blanks::both)
            value = value.toString().trimmed();
        values << target.fitted(value);

        if (!noted || !is_text || value.typeId() == QMetaType::Bool)
            continue;
        const QString text = value.toString();
        // Lost padding is no cut. "AB   " fitted to "AB" gives 0, while "ABCDEF" in a field of 4
        // comes back with 4 characters against 6 and gives 4.
        const int kept =
            target.type == FieldType::text && values.back().toString().size() < unpadded_size(text) ? target.width : 0;
        // A file that is itself in code page 1252 cannot hold a character outside it, so the
        // search is skipped.
        QString lacking = is_windows_1252() ? QString() : CodePage::windows_1252().lacking(text);
        if (kept > 0 || !lacking.isEmpty())
            texts.push_back({.file_field = fields()[taken.index].name,
                             .field = target.name,
                             .text = text,
                             .kept = kept,
                             .lacking = std::move(lacking)});
    }
    // Waits until the row is complete, because naming the record takes the values of other fields.
    if (noted && !texts.empty())
        note(*noted, std::move(texts), values);
    return values;
}

/// Adds `texts` of the current row, whose fitted values are `values`, naming the file, the row and the record.
void TableReader::note(std::vector<AlteredText>& noted, std::vector<AlteredText> texts,
                       const QVariantList& values) const
{
    // Spreads the values from the order in which they were taken to the table's order, which
    // record_name() expects. Fields that were not taken stay null and read as empty.
    QVariantList row(qsizetype(table_.fields.size()));
    for (std::size_t taken = 0; taken < taken_.size(); ++taken)
        row[taken_[taken].place] = values[qsizetype(taken)];
    const QString record = record_name(table_, row);
    const QString file = QFileInfo(path()).fileName();
    for (AlteredText& text : texts) {
        text.file = file;
        text.row = row_number();
        text.record = record;
        noted.push_back(std::move(text));
    }
}

QString misfit_sentence(const Misfit& misfit, const QString& record)
{
    constexpr int longest_shown = 60; // a comment can be pages long
    // A value of 60 characters is shown whole; one of 61 is cut to 57 and the three dots.
    const QString value =
        misfit.value.size() > longest_shown ? misfit.value.left(longest_shown - 3) + "..." : misfit.value;
    return QString("The value \"%1\" in the field %2 of %3 %4.").arg(value, misfit.field, record, misfit.trouble);
}

QString misfit_advice(const QString& action)
{
    return QString(
               "Correct the value on the screen that edits this record, then %1 again. If no screen lets you change "
               "it, call technical support.")
        .arg(action);
}

std::vector<DbfField> dbf_fields(const Table& table)
{
    std::vector<DbfField> fields;
    for (const Field& field : table.fields)
        fields.push_back({field.name, dbf_type(field.type), field.width, field.decimals});
    return fields;
}

void add_rows(DbfWriter& file, Query rows, const Progress& progress)
{
    // `rows` must yield its columns in the order of the file's fields, as a query made with
    // column_list() over the table's field names does.
    for (qint64 done = 1; rows.next(); ++done) {
        file.add(rows.values());
        progress(done, 0);
    }
}

QString column_list(const QStringList& names)
{
    QStringList columns;
    // Quoting lets a field name that is also an SQL keyword be used as a column.
    for (const QString& name : names)
        columns << quoted(name);
    return columns.join(", ");
}

} // namespace korvane
