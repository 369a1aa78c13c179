#pragma once

#include <QString>

namespace korvane {

/// Typesets docs/guide.md, which is compiled in, as the PDF file that F1 opens. Needs a QGuiApplication.
/// Throws Failure.
void install_guide(const QString& folder);

} // namespace korvane
