#pragma once

#include <QStringList>

namespace korvane {

/// The paragraphs of guidance under a help key; none for a key that has no text.
QStringList cfp_help_text(const QString& key);

} // namespace korvane
