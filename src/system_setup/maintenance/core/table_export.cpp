#include "system_setup/maintenance/core/table_export.h"

#include "platform/paths.h"

namespace korvane {
namespace {

bool is_passed_over(const Table& table, SpreadsheetFormat format)
{
    static const QStringList not_in_excel = {"rules", "selected_orders", "standard_orders"};
    return format == SpreadsheetFormat::xls && not_in_excel.contains(table.name);
}

QStringList exported_fields(const Table& table)
{
    QStringList names;
    for (const Field& field : table.fields) {
        if (field.type != FieldType::picture && !(table.name == u"setup" && field.name == u"pass"))
            names << field.name;
    }
    return names;
}

qint64 export_table(Installation& site, const Table& table, SpreadsheetFormat format, const QString& folder,
                    const std::function<void()>& tick)
{
    const QStringList fields = exported_fields(table);
    QStringList columns;
    std::ranges::transform(fields, std::back_inserter(columns), [](const QString& field) { return quoted(field); });

    const QString path = path_below(folder, {table.name.toUpper() + "_DBF" + file_extension(format)});
    const auto writer = SpreadsheetWriter::create(format, site.disk(), path, fields);
    const QString sql = QString("SELECT %1 FROM %2 ORDER BY rowid").arg(columns.join(", "), quoted(table.name));
    for (Query rows = site.db().query(sql); rows.next();) {
        writer->add(rows.values());
        tick();
    }
    writer->commit();
    return writer->shortened_texts();
}

} // namespace

qint64 export_tables(Installation& site, SpreadsheetFormat format, const QString& folder, const Progress& progress)
{
    std::vector<Table> sorted = tables();
    std::ranges::sort(sorted, {}, [](const Table& table) { return table.name.toUpper(); });

    qint64 shortened = 0;
    qint64 done = 0;
    const auto report = [&] { progress(done, std::ssize(sorted)); };
    for (const Table& table : sorted) {
        if (!is_passed_over(table, format))
            shortened += export_table(site, table, format, folder, report);
        ++done;
        report();
    }
    return shortened;
}

} // namespace korvane
