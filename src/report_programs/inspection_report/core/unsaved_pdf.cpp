#include "report_programs/inspection_report/core/unsaved_pdf.h"

#include "platform/paths.h"
#include "records/archive_path.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace korvane {
namespace {

QString note_path(const Installation& site)
{
    return path_below(site.folder(), {"unsaved_pdf.json"});
}

void move_out_of_archive(Installation& site, const QString& path, const QString& rptnumber)
{
    if (!QFile::exists(path))
        return;
    const QString stamp = site.clock().now().toString("yyyy-MM-dd HHmmss ");
    const QString kept = path_below(site.folder(), {"unsaved reports", stamp + QFileInfo(path).fileName()});
    const bool moved = QDir().mkpath(QFileInfo(kept).path()) && QFile::rename(path, kept);
    site.prompts().message(
        QString("Report %1 was printed, but Korvane ended before it was saved. Please enter it again."
                "\n\nWhat was printed is in the file %2.")
            .arg(rptnumber, moved ? kept : path),
        "Report Not Saved", Severity::warning);
}

} // namespace

void note_unsaved_pdf(Installation& site, const Kind& kind, const InspectionHeader& header)
{
    const QJsonObject note{{"kind", kind.number()},
                           {"rptnumber", header.rptnumber},
                           {"licennum", header.licennum},
                           {"county", header.county},
                           {"city", header.city}};
    write_file(site.disk(), note_path(site), QJsonDocument(note).toJson());
}

void forget_unsaved_pdf(Installation& site)
{
    QFile::remove(note_path(site));
}

void set_unsaved_pdf_aside(Installation& site)
{
    QFile file(note_path(site));
    const QString pdf_dir = site.setup().pdf_dir;
    if (!file.open(QIODevice::ReadOnly) || !folder_exists(pdf_dir))
        return;

    const QJsonObject note = QJsonDocument::fromJson(file.readAll()).object();
    const auto kind = std::ranges::find(kinds(), note["kind"].toInt(), &Kind::number);
    const InspectionHeader header{.rptnumber = note["rptnumber"].toString(),
                                  .licennum = note["licennum"].toString(),
                                  .city = note["city"].toString(),
                                  .county = note["county"].toString()};
    const bool unsaved = kind != kinds().end() && !site.db().exists("SELECT 1 FROM " + kind->header_table +
                                                                        " WHERE rptnumber = ? AND licennum = ?",
                                                                    {header.rptnumber, header.licennum});
    if (unsaved)
        move_out_of_archive(site, archive_path(pdf_dir, *kind, header), header.rptnumber);
    forget_unsaved_pdf(site);
}

void remove_outdated_pdf(Prompts& prompts, const QString& path)
{
    if (QFile::exists(path) && !QFile::remove(path))
        prompts.message(QString("The outdated PDF %1 could not be removed.").arg(path), pdf_storage_title,
                        Severity::warning);
}

} // namespace korvane
