#include "report_programs/inspection_report/core/archive_copy.h"

#include "platform/failure.h"
#include "platform/paths.h"
#include "printing/output.h"
#include "records/archive_path.h"

#include <QFileInfo>

namespace korvane {
namespace {

constexpr char storage_title[] = "PFD Storage";

} // namespace

ArchiveCopy::ArchiveCopy(Installation& site, const Inspection* saved) : site_(site), modifying_(saved != nullptr)
{
    if (saved)
        filed_ = archive_path(site.setup().pdf_dir, *saved->kind, saved->current_insp);
}

void ArchiveCopy::printed(const FinalReport& report, const Document& document)
{
    const Setup setup = site_.setup();
    if (!setup.do_pdf || !archive_exists(setup.pdf_dir))
        return;

    Pdf pdf{archive_path(setup.pdf_dir, *report.kind, report.current_insp_final),
            to_pdf(document, {.title = report.doc_title, .author = setup.insp.trimmed(), .subject = report.subject})};
    if (modifying_)
        waiting_ = std::move(pdf);
    else
        write(pdf);
}

void ArchiveCopy::withdraw()
{
    waiting_.reset();
    if (!modifying_)
        remove_filed();
}

void ArchiveCopy::report_saved()
{
    if (waiting_)
        write(*std::exchange(waiting_, std::nullopt));
}

bool ArchiveCopy::archive_exists(const QString& pdf_dir) const
{
    if (folder_exists(pdf_dir))
        return true;
    site_.prompts().message(
        pdf_dir.trimmed().isEmpty()
            ? "You must define the storage location of your PDF files in the system setup."
            : "PDF directory invalid. You must define the storage location of your PDF files in the system setup.",
        storage_title, Severity::critical);
    return false;
}

void ArchiveCopy::write(const Pdf& pdf)
{
    try {
        make_folder(QFileInfo(pdf.path).path());
        write_file(site_.disk(), pdf.path, pdf.content);
    } catch (const Failure& failure) {
        site_.prompts().message("The report's PDF was not stored.\n\n" + failure.text(), storage_title,
                                Severity::critical);
        return;
    }
    if (!is_same_file(filed_, pdf.path))
        remove_filed();
    filed_ = pdf.path;
    site_.prompts().notice("PDF Document Saved...");
}

void ArchiveCopy::remove_filed()
{
    const QString path = std::exchange(filed_, {});
    if (QFile::exists(path) && !QFile::remove(path))
        site_.prompts().message(QString("The outdated PDF %1 could not be removed.").arg(path), storage_title,
                                Severity::warning);
}

} // namespace korvane
