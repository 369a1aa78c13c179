#pragma once

#include <QHash>
#include <QString>
#include <array>

namespace korvane {

/// A character set of one byte a character whose lower half is ASCII.
class CodePage {
public:
    /// `name` is iconv's, such as "CP850". Throws Failure if the system lacks it.
    explicit CodePage(const char* name);

    static const CodePage& windows_1252();

    /// A byte that stands for no character becomes U+FFFD.
    QString decode(QByteArrayView bytes) const;
    /// A character that the code page lacks becomes "?".
    QByteArray encode(QStringView text) const;

private:
    std::array<char16_t, 256> characters_;
    QHash<char16_t, char> upper_half_;
};

} // namespace korvane
