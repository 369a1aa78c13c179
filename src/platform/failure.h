#pragma once

#include <QString>
#include <stdexcept>

namespace korvane {

/// A failure of the disk, the database or a file's content. Its text is a sentence fit to show to the user.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& text) : std::runtime_error(text.toStdString()) {}

    QString text() const { return QString::fromUtf8(what()); }
};

} // namespace korvane
