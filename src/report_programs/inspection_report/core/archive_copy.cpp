#include "report_programs/inspection_report/core/archive_copy.h"

#include "platform/failure.h"
#include "platform/paths.h"
#include "printing/output.h"
#include "records/archive_path.h"
#include "report_programs/inspection_report/core/unsaved_pdf.h"

#include <QFileInfo>

namespace korvane {

ArchiveCopy::ArchiveCopy(Installation& site, const Inspection* saved) : site_(site), modifying_(saved != nullptr)
{
    if (saved)
        filed_ = archive_path(site.setup().pdf_dir, *saved->kind, saved->current_insp);
}

void ArchiveCopy::printed(const FinalReport& report, const Document& document)
{
    const Setup setup = site_.setup();
    printed_.reset();
    if (!setup.do_pdf || !archive_exists(setup.pdf_dir))
        return;

    printed_ =
        Pdf{setup.pdf_dir,
            to_pdf(document, {.title = report.doc_title, .author = setup.insp.trimmed(), .subject = report.subject})};
    if (!modifying_)
        write(report, false);
}

void ArchiveCopy::withdraw()
{
    printed_.reset();
    if (modifying_)
        return;
    remove_outdated_pdf(site_.prompts(), std::exchange(filed_, {}));
    forget_unsaved_pdf(site_);
}

void ArchiveCopy::report_saved(const FinalReport& report)
{
    // The archive is searched by the saved header, whose city may have been edited since the preview.
    if (printed_ && !(printed_->written && is_same_file(filed_, path_of(report))))
        write(report, true);
    if (!modifying_)
        forget_unsaved_pdf(site_);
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

QString ArchiveCopy::path_of(const FinalReport& report) const
{
    return archive_path(printed_->pdf_dir, *report.kind, report.current_insp_final);
}

void ArchiveCopy::write(const FinalReport& report, bool saved)
{
    const QString path = path_of(report);
    try {
        if (!saved) {
            if (!is_same_file(filed_, path)) // the note can name only one
                remove_outdated_pdf(site_.prompts(), std::exchange(filed_, {}));
            note_unsaved_pdf(site_, *report.kind, report.current_insp_final);
        }
        make_folder(QFileInfo(path).path());
        write_file(site_.disk(), path, printed_->content);
    } catch (const Failure& failure) {
        QString text = saved ? "The report was saved, but its PDF was not stored." : "The report's PDF was not stored.";
        if (QFile::exists(filed_))
            text += " The archive still holds the earlier one.";
        site_.prompts().message(text + "\n\n" + failure.text(), pdf_storage_title, Severity::critical);
        return;
    }
    if (!is_same_file(filed_, path))
        remove_outdated_pdf(site_.prompts(), filed_);
    filed_ = path;
    printed_->written = true;
    site_.prompts().notice("PDF Document Saved...");
}

} // namespace korvane
