#pragma once

#include <QRectF>
#include <QStringList>
#include <vector>

namespace korvane::test {

/// Runs an independent program and returns what it printed. Fails the test if it is missing or ends badly.
QString run_peer(const QString& program, const QStringList& arguments);
/// Runs `script` with Debian's own Python, which is the one that has the peers' modules.
QString run_python(const QString& script, const QStringList& arguments = {});
/// The lists of a file of lists of texts, newest first, as an editor shows them to the user: the file read as UTF-8
/// after its one mark, with Windows line ends, and divided at the lines of "=" between the lists. Fails the test if
/// the file holds a stray mark or line end.
QStringList listed_lists(const QString& path);
/// The text of a PDF file as poppler reads it, laid out in lines.
QString pdf_text(const QString& path);

/// A word of a PDF page and where poppler finds it, in points from the page's top left.
struct PdfWord {
    QString text;
    QRectF box;
};
/// The words of each page of a PDF file, in the order of reading.
std::vector<std::vector<PdfWord>> pdf_words(const QString& path);

} // namespace korvane::test
