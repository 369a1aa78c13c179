#include "report_programs/inspection_report/core/unsaved_pdf.h"

#include "platform/atomic_file.h"
#include "platform/failure.h"
#include "platform/paths.h"
#include "records/archive_path.h"
#include "records/outdated_copies.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace korvane {
namespace {

QString note_path(const Installation& site)
{
    return path_below(site.folder(), {"unsaved_pdf.json"});
}

UnsavedPdf read_note(const QByteArray& json, const QString& pdf_dir)
{
    const QJsonObject note = QJsonDocument::fromJson(json).object();
    const auto kind = std::ranges::find(kinds(), note["kind"].toInt(), &Kind::number);
    if (kind == kinds().end())
        return {};
    UnsavedPdf read{.kind = &*kind,
                    .rptnumber = note["rptnumber"].toString(),
                    .licennum = note["licennum"].toString(),
                    .printed = note["printed"].toString(),
                    .target = note["target"].toString(),
                    .staged = note["staged"].toString(),
                    .digest = QByteArray::fromHex(note["digest"].toString().toLatin1()),
                    .replaced = note["replaced"].toString(),
                    .uploaded = note["uploaded"].toString(),
                    .discarded = note["discarded"].toBool()};
    for (const QJsonValue folder : note["made"].toArray())
        read.made << folder.toString();
    for (const QJsonValue folder : note["made_for_target"].toArray())
        read.made_for_target << folder.toString();
    if (read.printed.isEmpty() && note.contains("city")) { // as the note was written before it named the file
        read.printed = archive_path(pdf_dir, *kind,
                                    {.rptnumber = read.rptnumber,
                                     .licennum = read.licennum,
                                     .city = note["city"].toString(),
                                     .county = note["county"].toString()});
    }
    return read;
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

/// The save or the deletion was committed: the PDF takes its name, if it has not yet, and what it replaced goes. False
/// if the PDF cannot be named, which the user is told.
bool finish_committed(Installation& site, const UnsavedPdf& note)
{
    if (QFile::exists(note.staged)) {
        try {
            site.disk().replace(note.staged, note.target);
        } catch (const Failure& failure) {
            site.prompts().message(
                QString("Report %1 was saved, but Korvane ended before its PDF was stored, and it cannot "
                        "be stored now. Korvane will try again when it next starts."
                        "\n\nThe PDF is in the file %2.\n\n%3")
                    .arg(note.rptnumber, note.staged, failure.text()),
                pdf_storage_title, Severity::warning);
            return false;
        }
    }
    remove_replaced_pdf(site, note);
    return true;
}

/// What is left of a new report that the database never got, and that was given up or cut off.
void remove_unsaved_report(Installation& site, const UnsavedPdf& note)
{
    if (note.discarded)
        remove_outdated_pdf(site, note.printed);
    else
        move_out_of_archive(site, note.printed, note.rptnumber);
    remove_made_folders(note.made);
}

} // namespace

void note_unsaved_pdf(Installation& site, const UnsavedPdf& note)
{
    QJsonObject json{{"kind", note.kind->number()}, {"rptnumber", note.rptnumber}};
    const auto put = [&](const char* key, const QString& value) {
        if (!value.isEmpty())
            json[key] = value;
    };
    put("licennum", note.licennum);
    put("printed", note.printed);
    put("target", note.target);
    put("staged", note.staged);
    put("digest", QString::fromLatin1(note.digest.toHex()));
    put("replaced", note.replaced);
    put("uploaded", note.uploaded);
    if (!note.made.isEmpty())
        json["made"] = QJsonArray::fromStringList(note.made);
    if (!note.made_for_target.isEmpty())
        json["made_for_target"] = QJsonArray::fromStringList(note.made_for_target);
    if (note.discarded)
        json["discarded"] = true;
    write_file(site.disk(), note_path(site), QJsonDocument(json).toJson());
}

void forget_unsaved_pdf(Installation& site)
{
    try {
        site.disk().remove(note_path(site));
    } catch (const Failure&) {
        // A note that outlives what it speaks of is read at the next start, which finds that nothing is left to do.
    }
}

void recover_unsaved_pdf(Installation& site)
{
    // A note that was cut off before it had its name never said anything, whatever the note beside it says.
    remove_unfinished_writes(site.folder(), {QFileInfo(note_path(site)).fileName()});
    QFile file(note_path(site));
    const QString pdf_dir = site.setup().pdf_dir;
    if (!file.open(QIODevice::ReadOnly) || !folder_exists(pdf_dir))
        return; // the note waits for a start that finds the archive
    const UnsavedPdf note = read_note(file.readAll(), pdf_dir);
    file.close();

    if (note.kind && !note.digest.isEmpty() && stored_digest(site.db(), *note.kind, note.rptnumber) == note.digest) {
        if (!finish_committed(site, note))
            return;
    } else if (note.kind) {
        // What was written of a PDF that never had its name: the save's, or the print's.
        for (const QString& pdf : {note.target, note.printed}) {
            if (!pdf.isEmpty())
                remove_unfinished_writes(QFileInfo(pdf).path(), {QFileInfo(pdf).fileName()});
        }
        remove_made_folders(note.made_for_target);
        const bool saved =
            site.db().exists("SELECT 1 FROM " + note.kind->header_table + " WHERE rptnumber = ? AND licennum = ?",
                             {note.rptnumber, note.licennum});
        if (!note.printed.isEmpty() && !saved)
            remove_unsaved_report(site, note);
    }
    forget_unsaved_pdf(site);
}

void remove_replaced_pdf(Installation& site, const UnsavedPdf& note)
{
    // The upload folder's copy is of the earlier PDF under whatever name the new one has, and the export never
    // replaces a file: so it goes, and the next export copies the report as it stands now. Unless the upload folder is
    // the archive itself, where the copy is the new PDF. A folder that cannot be reached now has it removed later.
    if (!is_same_file(note.uploaded, note.target))
        remove_outdated_copy(site, note.uploaded);
    if (is_same_file(note.replaced, note.target))
        return;
    // Compared as names, since a start that finishes this may find the file gone already.
    const bool printed = !note.printed.isEmpty() && QDir::cleanPath(note.replaced) == QDir::cleanPath(note.printed);
    remove_outdated_pdf(site, note.replaced);
    if (printed)
        remove_made_folders(note.made);
}

QString uploaded_copy(Installation& site, const Kind& kind, const InspectionHeader& header)
{
    try {
        return archive_path(site.setup().pdf_updir, kind, header);
    } catch (const Failure&) {
        return {};
    }
}

QByteArray stored_digest(Database& db, const Kind& kind, const QString& rptnumber)
{
    QStringList tables = QStringList{kind.header_table} + kind.detail_tables();
    if (kind.is(KindId::food))
        tables << "fei_report";
    if (kind.is(KindId::pool))
        tables << "pool_cpo";

    QCryptographicHash digest(QCryptographicHash::Sha256);
    for (const QString& table : tables) {
        digest.addData(table.toUtf8());
        for (Query rows = db.query("SELECT * FROM " + table + " WHERE rptnumber = ? ORDER BY rowid", {rptnumber});
             rows.next();) {
            digest.addData("\n");
            for (int column = 0; column < rows.column_count(); ++column)
                digest.addData((rows.text(column) + u'|').toUtf8());
        }
    }
    return digest.result();
}

void remove_outdated_pdf(Installation& site, const QString& path)
{
    if (path.isEmpty())
        return;
    try {
        site.disk().remove(path);
    } catch (const Failure& failure) {
        site.prompts().message(QString("The outdated PDF %1 could not be removed: %2").arg(path, failure.text()),
                               pdf_storage_title, Severity::warning);
    }
}

} // namespace korvane
