/*
 * Sends a finished document to a printer or into a PDF file. Both ways share page_layout() for the
 * paper and paint_pages() for the drawing, which works on any paged device. For a printer,
 * set_up() must come before the dialog, so that the user sees the document's settings, and send()
 * after it, so that the chosen range and copies count. For a PDF, the file is written completely
 * and then extended by append_info().
 */
#include "printing/output.h"

#include "platform/failure.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStringEncoder>

namespace korvane {
namespace {

QPageLayout page_layout(const Document& document)
{
    // Paper is described upright and the orientation given apart: a document of 792 by 612 becomes
    // paper of 612 by 792 in landscape.
    const bool landscape = document.size.width() > document.size.height();
    const QPageSize paper(landscape ? document.size.transposed() : document.size, QPageSize::Point);
    return {paper, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, {}};
}

bool paint_pages(QPagedPaintDevice& device, const Document& document, const std::vector<int>& pages)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;

    // Documents are drawn in points, so a device of 600 dots to the inch needs a scale of 600 /
    // 72, about 8.33.
    painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
    for (std::size_t index = 0; index < pages.size(); ++index) {
        // The device already has its first page when painting begins, so a new one is asked for
        // only from the second on.
        if (index > 0 && !device.newPage())
            return false;
        document.paint_page(painter, pages[index]);
    }
    return painter.end();
}

// Copies come out as whole sets: two copies of a document of two pages give 0, 1, 0, 1. Ranges
// count pages from 1, the document from 0.
std::vector<int> pages_of(const Document& document, const QPageRanges& ranges = {}, int copies = 1)
{
    std::vector<int> pages;
    for (int copy = 0; copy < copies; ++copy) {
        for (int page = 0; page < document.page_count(); ++page) {
            if (ranges.isEmpty() || ranges.contains(page + 1))
                pages.push_back(page);
        }
    }
    return pages;
}

void set_up(QPrinter& printer, const Document& document, const QString& printer_name)
{
    if (!printer_name.isEmpty() && !QPrinterInfo::printerInfo(printer_name).isNull())
        printer.setPrinterName(printer_name);
    printer.setDocName(document.title);
    // Puts the origin at the corner of the paper. The document brings its own margins, and the
    // printer's would shift it.
    printer.setFullPage(true);
    const QPageLayout layout = page_layout(document);
    printer.setPageSize(layout.pageSize());
    printer.setPageOrientation(layout.orientation());
}

void send(QPrinter& printer, const Document& document)
{
    // A printer that makes copies itself gets the pages once; for others the pages are repeated
    // here. Doing both would multiply the copies.
    const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    if (!paint_pages(printer, document, pages_of(document, printer.pageRanges(), copies)))
        throw Failure("The printer did not take the document.");
}

// Writes hexadecimal UTF-16 after the byte order mark, so "A" becomes <FEFF0041>. Brackets and
// backslashes in the text then need no escaping.
QByteArray pdf_string(const QString& text)
{
    QStringEncoder utf16(QStringEncoder::Utf16BE);
    return "<FEFF" + QByteArray(utf16(text)).toHex() + '>';
}

/// QPdfWriter cannot set the author and the subject, so an incremental update gives the file a new Info dictionary.
void append_info(QByteArray& pdf, const PdfInfo& info)
{
    // Captures the object count, the number of the root object and the offset of the existing
    // cross-reference table.
    static const QRegularExpression pattern(R"(/Size (\d+).*/Root (\d+) 0 R.*startxref\s+(\d+))",
                                            QRegularExpression::DotMatchesEverythingOption);
    const auto trailer = pattern.match(QString::fromLatin1(pdf.mid(pdf.lastIndexOf("trailer"))));
    if (!trailer.hasMatch())
        throw Failure("The PDF document could not be completed.");

    // /Size is one above the highest object number, so it is itself the first free number. The new
    // trailer's /Size is therefore one more.
    const int object = trailer.captured(1).toInt();
    // Must be taken before anything is appended: the cross-reference entry needs the byte at which
    // the new object starts, as ten digits, such as 0000012345.
    const qsizetype object_offset = pdf.size();
    pdf += QByteArray::number(object) + " 0 obj\n<< /Title " + pdf_string(info.title) + " /Author " +
           pdf_string(info.author) + " /Subject " + pdf_string(info.subject) + " /Creator (Korvane) >>\nendobj\n";
    // The text is complete before it is appended, so pdf.size() is still the offset at which the
    // new xref begins. /Prev links to the old table, through which all earlier objects are found.
    pdf += QString("xref\n%1 1\n%2 00000 n \ntrailer\n<< /Size %3 /Root %4 0 R /Info %1 0 R /Prev %5 >>\n"
                   "startxref\n%6\n%%EOF\n")
               .arg(object)
               .arg(object_offset, 10, 10, QChar(u'0'))
               .arg(object + 1)
               .arg(trailer.captured(2), trailer.captured(3))
               .arg(pdf.size())
               .toLatin1();
}

} // namespace

QByteArray to_pdf(const Document& document, const PdfInfo& info)
{
    QByteArray pdf;
    {
        // The inner block ends the writer and its buffer before append_info() changes the bytes
        // that they write to.
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(page_layout(document));
        if (!paint_pages(writer, document, pages_of(document)))
            throw Failure("The PDF document could not be drawn.");
    }
    append_info(pdf, {info.title.isEmpty() ? document.title : info.title, info.author, info.subject});
    return pdf;
}

bool print(Prompts& prompts, const Document& document, const QString& printer_name)
{
    QPrinter printer(QPrinter::HighResolution);
    set_up(printer, document, printer_name);
    if (!prompts.choose_printer(printer))
        return false;
    // The printer dialog puts its default paper in place of one that it does not list, such as a label.
    if (const QPageSize paper = page_layout(document).pageSize(); paper.id() == QPageSize::Custom)
        printer.setPageSize(paper);

    // Reads the page range and copies that the dialog left in the printer.
    send(printer, document);
    return true;
}

void print_unasked(QPrinter& printer, const Document& document, const QString& printer_name)
{
    set_up(printer, document, printer_name);
    send(printer, document);
}

} // namespace korvane
