#pragma once
// Paints a picture with a QPainter: on a PDF page, or on an image.

#include <QImage>
#include <QPainter>
#include <QSize>
#include <optional>
#include <string>

#include "draw/picture.h"

namespace zeb::draw {

// Paints `picture` with its top left corner at the device's origin, at
// `dotsPerMillimetre` device units to the millimetre.
void PaintPicture(QPainter& painter, const Picture& picture, double dotsPerMillimetre);

// The most pixels an image of a picture may have: the image is held whole
// (one byte a pixel) while it is encoded, so this bounds its memory.
inline constexpr long long kMostImagePixels = 400'000'000;

// The size in pixels of `picture` at `dpi` dots per inch.
QSize PictureImageSize(const Picture& picture, int dpi);

// Why `picture` cannot be made an image at `dpi` ("would be 28347 x 28347
// pixels, more than 400 million; at most 850 dpi for it"), or empty.
std::string PictureImageTooLarge(const Picture& picture, int dpi);

// The picture as a grey image of `dpi` dots per inch on a white ground. It
// is painted in bands, so that memory beyond the image itself stays small.
// A null image when it would be larger than kMostImagePixels.
QImage PictureImage(const Picture& picture, int dpi);

// The picture as an image whose longer side is `size` pixels, on a white
// ground: a thumbnail.
QImage PictureImageFitting(const Picture& picture, int size);

// The image as the bytes of a grey PNG file; nullopt for a null image or when
// it cannot be encoded.
std::optional<std::string> GreyPng(const QImage& image);

// `image` in one grey byte a pixel, exactly as Qt's own conversion to
// Format_Grayscale8 makes it; a drawing of grey levels only is turned by a
// table, many times faster than that conversion.
QImage GreyImage(const QImage& image);

}  // namespace zeb::draw
