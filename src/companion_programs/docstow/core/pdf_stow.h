#pragma once

#include "companion_programs/docstow/core/pdf_archive.h"
#include "records/installation.h"

namespace korvane {

/// True, after telling the user, if the main program is running.
bool refuse_beside_main_program(const Surroundings& surroundings);

/// Opens each file in the PDF reader, unless the upload folder is not set or not there.
void pdf_stow(Installation& site, const QString& pdfupload, const std::vector<PdfFile>& load_pdf);

/// Nothing if the user cancels.
std::optional<QString> ask_export_folder(Prompts& prompts);
/// Copies each file into `folder`, in place of any other of its name, and tells the user of those that failed.
void export_pdf(Installation& site, const std::vector<PdfFile>& load_pdf, const QString& folder,
                const Progress& progress);

} // namespace korvane
