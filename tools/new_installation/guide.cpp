/*
 * Turns the compiled-in Markdown guide into a PDF held in memory and then writes it into the
 * installation folder. The text is parsed first, restyled block by block and only then printed,
 * because the styling works on the blocks that the parser made.
 */
#include "new_installation/guide.h"

#include "platform/atomic_file.h"
#include "platform/paths.h"
#include "printing/band.h"
#include "records/installation.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace korvane {
namespace {

// Replaces the spacing of every block and recolours the headings.
void set_in_house_style(QTextDocument& text)
{
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        // Selects the whole block, since mergeCharFormat recolours existing text only where the
        // cursor has a selection.
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextBlockFormat format = block.blockFormat();
        const bool heading = format.headingLevel() > 0;
        format.setTopMargin(heading ? 18 : 0);
        format.setBottomMargin(block.textList() ? 4 : 8);
        format.setLineHeight(115, QTextBlockFormat::ProportionalHeight);
        cursor.setBlockFormat(format);
        if (heading) {
            QTextCharFormat accent;
            accent.setForeground(print_style::accent);
            cursor.mergeCharFormat(accent);
        }
    }
}

} // namespace

void install_guide(const QString& folder)
{
    QTextDocument text;
    text.setDefaultFont(QFont("Liberation Sans", 10));
    text.setIndentWidth(20);
    text.setMarkdown(QString::fromUtf8(read_file(":/docs/guide.md")));
    set_in_house_style(text);

    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    // The first block of the guide becomes the PDF's title.
    writer.setTitle(text.begin().text());
    writer.setPageSize(QPageSize(QPageSize::Letter));
    // print() puts its own margin around a document without a page size, so the writer adds none.
    writer.setPageMargins({});
    text.print(&writer);

    Disk disk;
    write_file(disk, path_below(folder, {Installation::guide_file_name}), pdf.data());
}

} // namespace korvane
