/*
 * Writes the tables one after another, in the order of their upper-cased names, each into a
 * spreadsheet file of its own. Each row goes to the writer, which keeps a list of the cells it had
 * to alter. When that list grows, the new entries are turned into texts that name the record, and
 * those of all files collect in one result.
 */
#include "system_setup/maintenance/core/table_export.h"

#include "platform/paths.h"
#include "records/table_files.h"

namespace korvane {
namespace {

// Holds back three tables from the xls format alone. They still count towards the progress.
bool is_passed_over(const Table& table, SpreadsheetFormat format)
{
    static const QStringList not_in_excel = {"rules", "selected_orders", "standard_orders"};
    return format == SpreadsheetFormat::xls && not_in_excel.contains(table.name);
}

// The order of these names is the order of the file's columns, so an altered cell's column number
// is an index into this list.
QStringList exported_fields(const Table& table)
{
    QStringList names;
    for (const Field& field : table.fields) {
        if (field.type != FieldType::picture && !(table.name == u"setup" && field.name == u"pass"))
            names << field.name;
    }
    return names;
}

/// What the user knows the record of `row`, a row of every field of `table`, by. A table of no establishment or report,
/// such as a catalogue, has its rows known by their place in the file.
QString record_of(const Table& table, const QVariantList& row)
{
    const bool named =
        table.find("rptnumber") || table.find("estab") || table.find("e_num") || table.name == u"lic_code";
    return named ? record_name(table, row) : "the table " + table.name;
}

void export_table(Installation& site, const Table& table, SpreadsheetFormat format, const QString& folder,
                  const std::function<void()>& tick, std::vector<AlteredText>& altered)
{
    const QStringList fields = exported_fields(table);
    QStringList columns;
    std::ranges::transform(fields, std::back_inserter(columns), [](const QString& field) { return quoted(field); });

    const QString path = path_below(folder, {table.name.toUpper() + "_DBF" + file_extension(format)});
    const auto writer = SpreadsheetWriter::create(format, site.disk(), path, fields);
    const QString sql = QString("SELECT %1 FROM %2 ORDER BY rowid").arg(columns.join(", "), quoted(table.name));
    const QStringList all_fields = table.field_names();
    for (Query rows = site.db().query(sql); rows.next();) {
        const QVariantList values = rows.values();
        // The writer's list covers the whole file. If it had 2 entries before this row and has 3
        // after, only index 2 belongs to the row.
        const std::size_t before = writer->altered().size();
        writer->add(values);
        if (writer->altered().size() > before) {
            // `values` has only the exported fields, whereas `record_of` needs a place for every
            // field. With fields A, picture B and C, values[1] is C and goes to row[2], and the
            // place of B stays an invalid QVariant.
            QVariantList row(std::ssize(table.fields));
            for (qsizetype field = 0; field < fields.size(); ++field)
                row[all_fields.indexOf(fields[field])] = values[field];
            for (std::size_t index = before; index < writer->altered().size(); ++index) {
                const AlteredCell& cell = writer->altered()[index];
                altered.push_back(altered_text(format, cell, record_of(table, row), fields[cell.column]));
            }
        }
        tick();
    }
    // Reached only once every row is added; an exception on the way leaves without it.
    writer->commit();
}

} // namespace

std::vector<AlteredText> export_tables(Installation& site, SpreadsheetFormat format, const QString& folder,
                                       const Progress& progress)
{
    std::vector<Table> sorted = tables();
    std::ranges::sort(sorted, {}, [](const Table& table) { return table.name.toUpper(); });

    std::vector<AlteredText> altered;
    qint64 done = 0;
    // Reads `done` by reference: the calls for the rows of the third table report 2, and the call
    // after it reports 3.
    const auto report = [&] { progress(done, std::ssize(sorted)); };
    for (const Table& table : sorted) {
        if (!is_passed_over(table, format))
            export_table(site, table, format, folder, report, altered);
        ++done;
        report();
    }
    return altered;
}

} // namespace korvane
