#pragma once

#include <QStringList>

namespace korvane::test {

/// Runs an independent program and returns what it printed. Fails the test if it is missing or ends badly.
QString run_peer(const QString& program, const QStringList& arguments);
/// Runs `script` with Debian's own Python, which is the one that has the peers' modules.
QString run_python(const QString& script, const QStringList& arguments = {});
/// The text of a PDF file as poppler reads it, laid out in lines.
QString pdf_text(const QString& path);

} // namespace korvane::test
