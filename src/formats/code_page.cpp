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

    std::iota(characters_.begin(), characters_.end(), u'\0');
    for (int code = 0x80; code <= 0xFF; ++code) {
        char byte = char(code);
        char unit[2];
        char* in = &byte;
        char* out = unit;
        size_t in_left = 1;
        size_t out_left = sizeof unit;
        iconv(converter, &in, &in_left, &out, &out_left);
        iconv(converter, nullptr, nullptr, &out, &out_left); // some hold a letter back for an accent to follow
        characters_[code] = out_left == 0 ? qFromLittleEndian<quint16>(unit) : u'\uFFFD';
        if (out_left == 0)
            upper_half_.insert(characters_[code], byte);
    }
    iconv_close(converter);
}

const CodePage& CodePage::windows_1252()
{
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
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    QChar previous;
    for (const QChar unit : text) {
        if (unit.unicode() < 0x80)
            *out++ = char(unit.unicode());
        else if (!(unit.isLowSurrogate() && previous.isHighSurrogate())) // a pair is one character
            *out++ = upper_half_.value(unit.unicode(), '?');
        previous = unit;
    }
    bytes.truncate(out - bytes.constData());
    return bytes;
}

} // namespace korvane
