/*
 * Encodes a QImage as a GIF in memory with giflib. The image is flattened onto white and reduced
 * to a palette, then its lines go to the encoder, which hands its output to append_bytes(). A
 * refused step becomes a Failure through check().
 */
#include "formats/gif.h"

#include "platform/failure.h"

#include <QPainter>
#include <array>
#include <gif_lib.h>
#include <memory>

namespace korvane {
namespace {

constexpr int palette_size = 256;
constexpr int longest_side = 0xFFFF;

QImage indexed_on_white(const QImage& image)
{
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter(&opaque).drawImage(opaque.rect(), image);
    return opaque.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
}

int append_bytes(GifFileType* gif, const GifByteType* bytes, int size)
{
    // UserData is the QByteArray given to EGifOpen(). giflib takes a returned count other than
    // `size` for a write error.
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), size);
    return size;
}

struct CloseGif {
    void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};

void check(bool succeeded)
{
    if (!succeeded)
        throw Failure("The picture cannot be stored in the GIF format.");
}

} // namespace

QByteArray to_gif(const QImage& image)
{
    check(!image.isNull() && image.width() <= longest_side && image.height() <= longest_side);
    QImage indexed = indexed_on_white(image);

    // Entries beyond the image's own colours stay black and unused.
    std::array<GifColorType, palette_size> colours{};
    std::ranges::transform(indexed.colorTable(), colours.begin(), [](QRgb colour) {
        return GifColorType{GifByteType(qRed(colour)), GifByteType(qGreen(colour)), GifByteType(qBlue(colour))};
    });
    const ColorMapObject palette{.ColorCount = palette_size, .BitsPerPixel = 8, .Colors = colours.data()};

    // Declared before `gif`, so that it still exists when an exception closes the encoder, which
    // may write to it.
    QByteArray bytes;
    std::unique_ptr<GifFileType, CloseGif> gif(EGifOpen(&bytes, append_bytes, nullptr));
    check(gif != nullptr);
    check(EGifPutScreenDesc(gif.get(), indexed.width(), indexed.height(), 8, 0, &palette) == GIF_OK);
    check(EGifPutImageDesc(gif.get(), 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_OK);
    // The width is passed, not the line's stored length, which QImage pads to a multiple of 4
    // bytes.
    for (int y = 0; y < indexed.height(); ++y)
        check(EGifPutLine(gif.get(), indexed.scanLine(y), indexed.width()) == GIF_OK);
    gif.reset(); // writes the trailer
    return bytes;
}

} // namespace korvane
