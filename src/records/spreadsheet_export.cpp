#include "records/spreadsheet_export.h"

#include "formats/spreadsheet_writer.h"
#include "platform/paths.h"

namespace korvane {

void export_spreadsheet(Installation& site, const QString& path, Rows& rows, const Progress& progress)
{
    QStringList headings;
    for (const Column& column : rows.columns())
        headings << column.heading;

    const auto writer = SpreadsheetWriter::create(SpreadsheetFormat::xls, site.disk(), path, headings);
    for (int row = 0; row < rows.size(); ++row) {
        writer->add(rows.values(row));
        progress(row + 1, rows.size());
    }
    writer->commit();

    if (writer->shortened_texts() > 0)
        site.prompts().notice("Texts too long for a cell were shortened.");
}

void export_and_open(Installation& site, const QString& name, Rows& rows)
{
    const auto folder = site.prompts().folder("Select Directory - Select an export directory...");
    if (!folder)
        return;

    const QString path = path_below(*folder, {name + file_extension(SpreadsheetFormat::xls)});
    export_spreadsheet(site, path, rows);
    open_or_tell(site.desktop(), site.prompts(), path,
                 "The workbook was saved, but no program on this computer could open it", "Export to Excel");
}

} // namespace korvane
