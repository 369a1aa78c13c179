#pragma once

#include <QHash>
#include <QString>
#include <array>
#include <optional>

namespace korvane {

/// A character set of one byte a character whose lower half is ASCII.
class CodePage {
public:
    /// `name` is iconv's, such as "CP850". Throws Failure if the system lacks it.
    explicit CodePage(const char* name);

    static const CodePage& windows_1252();

    /// A byte from 0x80 to 0x9F that stands for no character is the control character of its number, as Windows reads
    /// it, so that it is written back unchanged. Any other byte that stands for no character becomes U+FFFD.
    QString decode(QByteArrayView bytes) const;
    /// A character that the code page lacks becomes "?". Where that would lose something, ask lacking() first.
    QByteArray encode(QStringView text) const;
    /// As encode(), but empty if the code page lacks a character of `text`.
    std::optional<QByteArray> encode_exactly(QStringView text) const;
    /// The characters of `text` that the code page lacks, each once, in their order; empty if it holds them all.
    QString lacking(QStringView text) const;

private:
    bool holds(char16_t unit) const { return unit < 0x80 || upper_half_.contains(unit); }
    /// Sets `lacks` if a character became "?".
    QByteArray encode(QStringView text, bool& lacks) const;

    std::array<char16_t, 256> characters_;
    QHash<char16_t, char> upper_half_;
};

} // namespace korvane
