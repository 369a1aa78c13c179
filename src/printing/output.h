#pragma once

#include "platform/prompts.h"
#include "printing/document.h"

namespace korvane {

struct PdfInfo {
    QString title; ///< The document's if empty.
    QString author;
    QString subject;
};

/// The content of a PDF file with real, searchable text.
QByteArray to_pdf(const Document& document, const PdfInfo& info = {});

/// Asks for a printer, offering `printer_name` if there is such a one, and prints. False if the user cancelled.
/// Throws Failure if the printer does not take the job.
bool print(Prompts& prompts, const Document& document, const QString& printer_name = {});
/// Prints at once: on `printer_name` if there is such a one, otherwise where `printer` leads. Throws Failure.
void print_unasked(QPrinter& printer, const Document& document, const QString& printer_name);

} // namespace korvane
