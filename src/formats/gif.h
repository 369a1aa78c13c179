#pragma once

#include <QImage>

namespace korvane {

/// The content of a GIF file that shows `image` on white. Up to 256 colours are kept exactly; more are reduced.
/// Throws Failure if the image is null, or has a side of more than 65,535 pixels.
QByteArray to_gif(const QImage& image);

} // namespace korvane
