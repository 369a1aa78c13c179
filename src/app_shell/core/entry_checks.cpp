#include "app_shell/core/entry_checks.h"

#include "platform/paths.h"

namespace korvane {
namespace {

/// Empty if there is none.
QString pdf_folder_trouble(const Setup& setup)
{
    if (setup.pdf_dir.trimmed().isEmpty())
        return "You must specify a PDF storage directory in the System Setup before exporting.";
    if (setup.pdf_updir.trimmed().isEmpty())
        return "You must specify a PDF upload directory in the System Setup before exporting.";
    if (!folder_exists(setup.pdf_dir))
        return "PDF storage directory is not available.";
    if (!folder_exists(setup.pdf_updir))
        return "PDF upload directory is not available.";
    return {};
}

} // namespace

bool may_transfer_files(Installation& site)
{
    if (site.setup().is_state())
        return true;
    site.prompts().message("This option is only available in the State version of the software.", "File Transfer");
    return false;
}

bool may_export_pdf_files(Installation& site)
{
    const QString title = "Export PDF Files";
    if (const QString trouble = pdf_folder_trouble(site.setup()); !trouble.isEmpty()) {
        site.prompts().message(trouble, title, Severity::warning);
        return false;
    }
    return site.prompts().confirm({"Do you want to export your PDF files to the designated location?", title});
}

} // namespace korvane
