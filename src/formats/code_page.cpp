/*
 * Converts between QString and a character set of one byte a character. The constructor asks iconv
 * about each byte of the upper half once and keeps the answers in two tables, one for each
 * direction, so later conversions are plain lookups. Both encode() forms share a private one that
 * also tells whether a character was missing.
 */
#include "formats/code_page.h"

#include "platform/failure.h"

#include <QtEndian>
#include <algorithm>
#include <iconv.h>
#include <numeric>

namespace korvane {

CodePage::CodePage(const char* name)
{
    iconv_t converter = iconv_open("UTF-16LE", name);
    if (converter == iconv_t(-1))
        throw Failure(QString("The code page %1 is not installed on this computer.").arg(name));

    // The lower half maps to itself. The upper half starts as U+FFFD, which stays wherever the
    // loop finds no character.
    std::iota(characters_.begin(), characters_.end(), u'\0');
    std::fill(characters_.begin() + 0x80, characters_.end(), u'\uFFFD');
    for (int code = 0x80; code <= 0xFF; ++code) {
        char byte = char(code);
        char unit[2];
        char* in = &byte;
        char* out = unit;
        size_t in_left = 1;
        size_t out_left = sizeof unit;
        iconv(converter, &in, &in_left, &out, &out_left);
        iconv(converter, nullptr, nullptr, &out, &out_left); // some hold a letter back for an accent to follow
        // The result of iconv() is not needed: `out_left` is 0 once a unit was written and still 2
        // if the byte stands for nothing.
        if (out_left == 0)
            characters_[code] = qFromLittleEndian<quint16>(unit);
        else if (code <= 0x9F) // where Windows gives a control character, so that the byte comes back unchanged
            characters_[code] = char16_t(code);
        else
            continue;
        // Bytes without a character never get here, so U+FFFD has no entry and is encoded as "?"
        // instead of as some undefined byte.
        upper_half_.insert(characters_[code], byte);
    }
    iconv_close(converter);
}

const CodePage& CodePage::windows_1252()
{
    // Built at the first call and shared from then on.
    static const CodePage code_page("CP1252");
    return code_page;
}

QString CodePage::decode(QByteArrayView bytes) const
{
    QString text(bytes.size(), Qt::Uninitialized);
    std::transform(bytes.begin(), bytes.end(), text.data(), [this](uchar byte) { return QChar(characters_[byte]); });
    return text;
}

QByteArray CodePage::encode(QStringView text) const
{
    bool lacks = false;
    return encode(text, lacks);
}

std::optional<QByteArray> CodePage::encode_exactly(QStringView text) const
{
    bool lacks = false;
    QByteArray bytes = encode(text, lacks);
    return lacks ? std::nullopt : std::optional(std::move(bytes));
}

QByteArray CodePage::encode(QStringView text, bool& lacks) const
{
    // Each unit gives at most one byte, so this size is enough. In Windows-1252 an "A" followed by
    // an emoji has three units and becomes the two bytes "A?": the high surrogate writes the "?",
    // the low one nothing, and truncate() removes the spare byte.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    QChar previous;
    for (const QChar unit : text) {
        if (unit.unicode() < 0x80) {
            *out++ = char(unit.unicode());
        } else if (!(unit.isLowSurrogate() && previous.isHighSurrogate())) { // a pair is one character
            const auto byte = upper_half_.constFind(unit.unicode());
            const bool lacked = byte == upper_half_.cend();
            lacks = lacks || lacked;
            *out++ = lacked ? '?' : *byte;
        }
        previous = unit;
    }
    bytes.truncate(out - bytes.constData());
    return bytes;
}

QString CodePage::lacking(QStringView text) const
{
    QString lacked;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (holds(text[at].unicode()))
            continue;
        // Half a pair without its partner counts as a character of its own.
        const bool is_pair = text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        const QStringView character = text.sliced(at, is_pair ? 2 : 1);
        if (!lacked.contains(character))
            lacked += character;
        at += is_pair ? 1 : 0;
    }
    return lacked;
}

} // namespace korvane
