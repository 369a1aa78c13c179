#include "report_programs/inspection_report/core/archive_copy.h"

#include "platform/paths.h"
#include "printing/output.h"
#include "records/archive_path.h"

#include <QDir>
#include <QScopeGuard>

namespace korvane {

ArchiveCopy::ArchiveCopy(Installation& site, const Inspection* saved, Pages pages)
    : site_(site), modifying_(saved != nullptr), pages_(pages)
{
    if (saved) {
        filed_ = archive_path(site.setup().pdf_dir, *saved->kind, saved->current_insp);
        uploaded_ = uploaded_copy(site, *saved->kind, saved->current_insp);
    }
}

void ArchiveCopy::printed(const FinalReport& report, const Document& pages)
{
    const Setup setup = site_.setup();
    printed_.reset();
    if (!setup.do_pdf || !archive_exists(setup.pdf_dir))
        return;

    printed_ = Printed{setup.pdf_dir, pages};
    if (modifying_)
        return;
    const QString path = path_of(report);
    QStringList made;
    try {
        const bool again = is_same_file(filed_, path);
        if (!again) // the note can name only one
            remove_filed();
        const UnsavedPdf note{.kind = report.kind,
                              .rptnumber = report.current_insp_final.rptnumber,
                              .licennum = report.current_insp_final.licennum,
                              .printed = path,
                              .made = again ? made_for_filed_ : missing_folders_for(path)};
        note_unsaved_pdf(site_, note);
        noted_ = note;
        pdf_to_file(report, pages, made)->commit();
    } catch (const Failure& failure) {
        tell_not_stored("The report's PDF was not stored.", failure);
        remove_made_folders(made);
        return;
    }
    filed(path, made);
    printed_->written = true;
}

void ArchiveCopy::withdraw()
{
    if (printed_)
        printed_->written = false;
    if (modifying_)
        return;
    remove_filed();
    forget_unsaved_pdf(site_);
    noted_ = {};
}

void ArchiveCopy::discard()
{
    if (!modifying_ && noted_.kind) {
        // So that a start after a cut amid the removal does not take the report for one that was lost.
        noted_.discarded = true;
        try {
            note_unsaved_pdf(site_, noted_);
        } catch (const Failure&) {
            // Then such a start sets the PDF aside, which is no worse.
        }
    }
    withdraw();
}

void ArchiveCopy::save(const FinalReport& report, const std::function<void()>& store)
{
    // The note names the PDF before it is begun, and where it lies whole as the save is committed; the PDF takes its
    // name after that. Should the commit fail, the note outlives the PDF, and the next start finds nothing to finish.
    UnsavedPdf note = noted_;
    note.kind = report.kind;
    note.rptnumber = report.current_insp_final.rptnumber;
    note.replaced = filed_;
    note.uploaded = uploaded_;
    QStringList made; // unless the PDF is filed, they go once what was written of it is gone
    const auto unfiled = qScopeGuard([&] { remove_made_folders(made); });
    std::unique_ptr<AtomicFile> pdf;
    std::optional<Failure> not_stored;
    if (printed_) {
        try {
            pdf = pdf_to_file(report, pages_(site_, report), made, &note);
        } catch (const Failure& failure) {
            not_stored = failure;
        }
    }
    // Without a PDF of its own the report keeps the one that the archive holds, unless the report moved to another
    // establishment, county or city: then that one, and its copy, speak of a place where the report no longer is.
    const bool moved = moved_away_from_filed(report);
    if (!pdf && !moved) {
        store();
    } else {
        site_.db().transaction([&] {
            store();
            try {
                note.digest = stored_digest(site_.db(), *report.kind, note.rptnumber);
                note_unsaved_pdf(site_, note);
            } catch (const Failure& failure) {
                if (pdf) // else a cut before the removals that follow leaves them undone, which is no worse
                    not_stored = failure;
                pdf.reset();
            }
        });
        bool renewed = false;
        if (pdf) {
            try {
                pdf->commit();
                renewed = true;
            } catch (const Failure& failure) {
                not_stored = failure;
            }
        }
        if (renewed || moved)
            remove_replaced_pdf(site_, note);
        if (renewed) {
            filed(pdf->path(), made);
            made.clear();
        } else if (moved) {
            filed_.clear();
            made_for_filed_.clear();
        }
    }
    forget_unsaved_pdf(site_);
    noted_ = {};
    if (not_stored)
        tell_not_stored("The report was saved, but its PDF was not stored.", *not_stored);
}

bool ArchiveCopy::archive_exists(const QString& pdf_dir) const
{
    if (folder_exists(pdf_dir))
        return true;
    site_.prompts().message(
        pdf_dir.trimmed().isEmpty()
            ? "You must define the storage location of your PDF files in the system setup."
            : "PDF directory invalid. You must define the storage location of your PDF files in the system setup.",
        pdf_storage_title, Severity::critical);
    return false;
}

bool ArchiveCopy::moved_away_from_filed(const FinalReport& report) const
{
    if (filed_.isEmpty())
        return false;
    try {
        const QString now = archive_path(site_.setup().pdf_dir, *report.kind, report.current_insp_final);
        return QDir::cleanPath(now).compare(QDir::cleanPath(filed_), Qt::CaseInsensitive) != 0;
    } catch (const Failure&) {
        return false; // the report cannot be looked for anywhere else, so it keeps what it has
    }
}

QString ArchiveCopy::path_of(const FinalReport& report) const
{
    // The archive is searched by the saved header, whose city may have been edited since the print.
    return archive_path(printed_->pdf_dir, *report.kind, report.current_insp_final);
}

std::unique_ptr<AtomicFile> ArchiveCopy::pdf_to_file(const FinalReport& report, const Document& pages,
                                                     QStringList& made, UnsavedPdf* note) const
{
    const QString path = path_of(report);
    if (printed_->written && pages == printed_->pages && is_same_file(filed_, path))
        return nullptr;
    if (note) { // before the PDF is begun, so that the next start can clear away what a cut-off write left
        note->target = path;
        note->made_for_target = missing_folders_for(path);
        note_unsaved_pdf(site_, *note);
    }
    made = make_folder_for(path);
    auto pdf = std::make_unique<AtomicFile>(site_.disk(), path);
    if (note)
        note->staged = pdf->temporary_path();
    pdf->write(
        to_pdf(pages, {.title = report.doc_title, .author = site_.setup().insp.trimmed(), .subject = report.subject}));
    pdf->finish();
    return pdf;
}

void ArchiveCopy::filed(const QString& path, const QStringList& made)
{
    if (!is_same_file(filed_, path)) {
        remove_filed();
        made_for_filed_ = made;
    }
    filed_ = path;
    site_.prompts().notice("PDF Document Saved...");
}

void ArchiveCopy::remove_filed()
{
    remove_outdated_pdf(site_, std::exchange(filed_, {}));
    remove_made_folders(std::exchange(made_for_filed_, {}));
}

void ArchiveCopy::tell_not_stored(const QString& text, const Failure& failure) const
{
    const QString earlier = QFile::exists(filed_) ? " The archive still holds the earlier one." : "";
    site_.prompts().message(text + earlier + "\n\n" + failure.text(), pdf_storage_title, Severity::critical);
}

} // namespace korvane
