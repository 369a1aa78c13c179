/*
 * Hands files to outside programs and turns their printed output into values that a test can
 * compare. Each reader goes through run_peer(), directly or by way of run_python(), so a missing,
 * hanging or failing program is reported in one place. That report does not stop the test: the
 * readers go on to parse whatever was printed.
 */
#include "support/peers.h"

#include "support/printers.h"

#include <QJsonDocument>
#include <QProcess>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace korvane::test {

QString run_peer(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A program gets two minutes. One that never started also fails here, because
    // waitForFinished() is then false.
    const bool ended = process.waitForFinished(120'000) && process.exitStatus() == QProcess::NormalExit;
    if (!ended || process.exitCode() != 0)
        ADD_FAILURE() << program << " failed: " << process.errorString() << '\n'
                      << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString run_python(const QString& script, const QStringList& arguments)
{
    return run_peer("/usr/bin/python3", QStringList{"-X", "utf8", "-c", script} + arguments);
}

QStringList listed_lists(const QString& path)
{
    // The script ends with a message instead of JSON on a bad file, which run_peer() reports, and
    // the result is then an empty list. Two lists "a" and "b" with the 72 signs and a blank line
    // between them come back as exactly "a" and "b".
    const QString lists = run_python(R"(
import json, sys
if not open(sys.argv[1], 'rb').read().startswith(b'\xef\xbb\xbf'):
    sys.exit('no mark for Notepad')
text = open(sys.argv[1], encoding='utf-8-sig', newline='').read()
if '\ufeff' in text or '\n' in text.replace('\r\n', ''):
    sys.exit('a stray mark or line end')
print(json.dumps(text.replace('\r\n', '\n').split('\n' + '=' * 72 + '\n\n')))
)",
                                     {path});
    return QJsonDocument::fromJson(lists.toUtf8()).toVariant().toStringList();
}

QString pdf_text(const QString& path)
{
    return run_peer("pdftotext", {"-layout", path, "-"});
}

std::vector<std::vector<PdfWord>> pdf_words(const QString& path)
{
    std::vector<std::vector<PdfWord>> pages;
    QXmlStreamReader xml(run_peer("pdftotext", {"-bbox", path, "-"}));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"page") {
            pages.emplace_back();
        } else if (xml.name() == u"word" && !pages.empty()) {
            const auto at = [&](const char* name) { return xml.attributes().value(name).toDouble(); };
            const QRectF box(QPointF(at("xMin"), at("yMin")), QPointF(at("xMax"), at("yMax")));
            // readElementText() moves the reader on to the end of the element, so the box must
            // have been taken from the attributes before this.
            pages.back().push_back({xml.readElementText(), box});
        }
    }
    if (xml.hasError())
        ADD_FAILURE() << "pdftotext gave no words of " << path.toStdString() << ": " << xml.errorString().toStdString();
    return pages;
}

} // namespace korvane::test
