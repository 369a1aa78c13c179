/*
 * Writes lists of reports out as workbooks and opens the stored PDF of one report. The three
 * exports share one template, which takes column names and values from each record's own field
 * list; they differ in their rows, their name and the columns left out. Opening a PDF checks the
 * setup, then the folder, then the file, and the first check that fails ends it with a critical
 * message.
 */
#include "app_shell/core/activity_lists.h"

#include "platform/paths.h"
#include "records/archive_path.h"
#include "records/spreadsheet_export.h"

#include <QDir>

namespace korvane {
namespace {

template <Record R>
void export_records(Installation& site, const QString& name, std::vector<R> records, const QStringList& left_out = {})
{
    const auto fields = [&](R& record) {
        FieldRefs wanted = record.fields();
        // Headings and value rows both pass through this filter, so a column left out by name
        // disappears from both and the rest stay aligned.
        std::erase_if(wanted, [&](const FieldRef& field) { return left_out.contains(field.name); });
        return wanted;
    };

    std::vector<Column> columns;
    // An empty record supplies the names, so the columns are there even when the list has no rows.
    for (R blank; const FieldRef& field : fields(blank))
        columns.push_back({field.name});
    std::vector<QVariantList> values;
    for (R& record : records) {
        QVariantList& row = values.emplace_back();
        for (const FieldRef& field : fields(record))
            row << field.get();
    }
    ValueRows rows(std::move(columns), std::move(values));
    export_and_open(site, name, rows);
}

constexpr char pdf_title[] = "PFD Storage";

} // namespace

void export_due_activity(Installation& site, std::vector<DueActivity> due)
{
    export_records(site, "due_activity", std::move(due));
}

void export_latest_activity(Installation& site, std::vector<Activity> latest)
{
    export_records(site, "latest_activity", std::move(latest));
}

void export_activity_between(Installation& site, QDate first, QDate last)
{
    export_records(site, "all_activity_temp", all_activity(site.db(), first, last), {"cnty_name", "review_field"});
}

void pdf_load(Installation& site, const Activity& report)
{
    const auto refuse = [&](const QString& text) { site.prompts().message(text, pdf_title, Severity::critical); };
    // Trimmed first, so that a setting of nothing but blanks counts as undefined.
    const QString pdflocation = site.setup().pdf_dir.trimmed();
    const QString advice = "You must define the storage location of your PDF files in the system setup.";
    if (pdflocation.isEmpty())
        return refuse(advice);
    if (!folder_exists(pdflocation))
        return refuse("PDF directory not found or invalid. " + advice);

    const QString path = archive_path(pdflocation, *report.kind,
                                      {.rptnumber = report.rptnumber(),
                                       .licennum = report.licennum,
                                       .city = report.city,
                                       .county = report.cnty_name});
    if (!QFile::exists(path))
        return refuse("No PDF file is stored for this report:\n" + QDir::toNativeSeparators(path));
    open_or_tell(site.desktop(), site.prompts(), path, "No program on this computer could open the PDF file",
                 pdf_title);
}

} // namespace korvane
