#include "support/peers.h"

#include "support/printers.h"

#include <QProcess>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace korvane::test {

QString run_peer(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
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
            pages.back().push_back({xml.readElementText(), box});
        }
    }
    if (xml.hasError())
        ADD_FAILURE() << "pdftotext gave no words of " << path.toStdString() << ": " << xml.errorString().toStdString();
    return pages;
}

} // namespace korvane::test
