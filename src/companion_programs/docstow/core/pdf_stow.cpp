#include "companion_programs/docstow/core/pdf_stow.h"

#include "platform/failure.h"
#include "platform/paths.h"
#include "records/text_lists.h"

#include <QDir>
#include <QTimer>
#include <utility>

namespace korvane {
namespace {

constexpr char export_title[] = "Export Files";

/// The answers for the files opened at once, which tell the user in one box of those that no program took. Each file
/// is answered once, and a second time if its program took it and then failed after all. The box comes when every
/// file has been answered once. A failure after that waits a moment for others: programs that fail late mostly fail
/// together, and their end is the only sign of it, which may come only when their window is closed, so the box cannot
/// wait for every one of them.
class OpenAnswers : public std::enable_shared_from_this<OpenAnswers> {
public:
    OpenAnswers(Prompts& user, qsizetype files) : user_(user), due_(files) {}

    void add(const QString& file, bool taken, bool first)
    {
        if (!taken)
            not_taken_ << file;
        if (first)
            --due_;
        if (due_ > 0 || not_taken_.isEmpty())
            return;
        if (first)
            return tell();
        QTimer::singleShot(gathering, [self = shared_from_this(), latest = ++late_] {
            if (latest == self->late_)
                self->tell();
        });
    }

private:
    static constexpr std::chrono::milliseconds gathering{1000};

    void tell()
    {
        constexpr qsizetype shown = 10;
        const QStringList files = std::exchange(not_taken_, {});
        user_.message_listing("No program on this computer could open these PDF files:\n" + first_lines(files, shown),
                              files.size() > shown, files.join(u'\n'), "Open PDF Files", Severity::warning);
    }

    Prompts& user_;
    qsizetype due_;         ///< Files not yet answered once.
    QStringList not_taken_; ///< Not yet told.
    int late_ = 0;          ///< Failures after the first answers; the latest is told with those before it.
};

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
        const auto answers = std::make_shared<OpenAnswers>(site.prompts(), std::ssize(load_pdf));
        for (const PdfFile& file : load_pdf) {
            const QString path = file.path();
            site.desktop().open_document(path, [answers, path, answered = false](bool taken) mutable {
                answers->add(QDir::toNativeSeparators(path), taken, !std::exchange(answered, true));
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
        constexpr qsizetype shown = 3;
        site.prompts().message_listing(QString("%1 of %2 files could not be copied.\n\n%3")
                                           .arg(failures.size())
                                           .arg(load_pdf.size())
                                           .arg(first_lines(failures, shown)),
                                       failures.size() > shown, failures.join(u'\n'), export_title, Severity::critical);
    }
}

} // namespace korvane
