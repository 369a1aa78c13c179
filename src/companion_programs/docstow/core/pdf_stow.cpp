#include "companion_programs/docstow/core/pdf_stow.h"

#include "platform/failure.h"
#include "platform/paths.h"

#include <QDir>

namespace korvane {
namespace {

constexpr char export_title[] = "Export Files";

} // namespace

bool refuse_beside_main_program(const Surroundings& surroundings)
{
    if (!surroundings.desktop.is_running(main_program_process))
        return false;
    surroundings.prompts.message("Database Locked. You must close Korvane before opening PDF Docstow.",
                                 "PDF Docstow Access");
    return true;
}

void pdf_stow(Installation& site, const QString& pdfupload, const std::vector<PdfFile>& load_pdf)
{
    site.prompts().notice("Opening PDF files...");
    if (folder_exists(pdfupload)) {
        // The answers come one by one, and those that no program took are told together; a program that fails
        // after it took its file answers twice, and is told with the rest or, once they are told, by itself.
        struct Answers {
            qsizetype due;
            QStringList not_taken;
        };
        const auto answers = std::make_shared<Answers>(Answers{std::ssize(load_pdf), {}});
        for (const PdfFile& file : load_pdf) {
            const QString path = file.path();
            site.desktop().open_document(
                path, [answers, path, answered = false, &user = site.prompts()](bool taken) mutable {
                    if (!taken)
                        answers->not_taken << QDir::toNativeSeparators(path);
                    if (!std::exchange(answered, true))
                        --answers->due;
                    if (answers->due > 0 || answers->not_taken.isEmpty())
                        return;
                    constexpr qsizetype shown = 10;
                    QStringList lines = answers->not_taken.mid(0, shown);
                    if (answers->not_taken.size() > shown)
                        lines << QString("and %1 more.").arg(answers->not_taken.size() - shown);
                    answers->not_taken.clear();
                    user.message("No program on this computer could open these PDF files:\n" + lines.join(u'\n'),
                                 "Open PDF Files", Severity::warning);
                });
        }
    } else {
        const QString advice = "You must define the storage location of your PDF files in the Korvane system setup.";
        site.prompts().message(pdfupload.isEmpty() ? advice : "PDF directory not found or invalid. " + advice,
                               "PFD Storage", Severity::critical);
    }
    site.prompts().notice("Finished.");
}

std::optional<QString> ask_export_folder(Prompts& prompts)
{
    if (!prompts.confirm(
            {"Select your export file location.", export_title, Buttons::ok_cancel, Severity::information}))
        return {};
    return prompts.folder("Select Directory - Select an export directory...");
}

void export_pdf(Installation& site, const std::vector<PdfFile>& load_pdf, const QString& folder,
                const Progress& progress)
{
    QStringList failures;
    qint64 done = 0;
    for (const PdfFile& file : load_pdf) {
        try {
            const QString copy = with_separator(folder) + file.full_name;
            if (!is_same_file(file.path(), copy))
                copy_file(site.disk(), file.path(), copy);
        } catch (const Failure& failure) {
            failures << failure.text();
        }
        progress(++done, std::ssize(load_pdf));
    }
    if (!failures.isEmpty()) {
        site.prompts().message(QString("%1 of %2 files could not be copied.\n\n%3")
                                   .arg(failures.size())
                                   .arg(load_pdf.size())
                                   .arg(failures.mid(0, 3).join(u'\n')),
                               export_title, Severity::critical);
    }
}

} // namespace korvane
