#pragma once

#include <QFile>

namespace korvane {

/// A file whose content is not trusted. Everything here throws a Failure that names the file.
class InputFile {
public:
    explicit InputFile(const QString& path);

    qint64 size() const { return size_; }
    /// Exactly `length` bytes. If they are not all inside the file, fails saying so of `what`, before allocating.
    QByteArray read(qint64 offset, qint64 length, const char* what);
    /// `trouble` is the end of a sentence, with its full stop.
    [[noreturn]] void fail(const QString& trouble) const;

private:
    QFile file_;
    qint64 size_ = 0;
};

} // namespace korvane
