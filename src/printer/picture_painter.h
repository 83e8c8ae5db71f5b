#pragma once
// Paints a picture with a QPainter: on a PDF page, or on an image.

#include <QImage>
#include <QPainter>
#include <optional>
#include <string>

#include "draw/picture.h"

namespace zeb::draw {

// Paints `picture` with its top left corner at the device's origin, at
// `dotsPerMillimetre` device units to the millimetre.
void PaintPicture(QPainter& painter, const Picture& picture, double dotsPerMillimetre);

// The picture as an image of `dpi` dots per inch on a white ground.
QImage PictureImage(const Picture& picture, int dpi);

// The picture as an image whose longer side is `size` pixels, on a white
// ground: a thumbnail.
QImage PictureImageFitting(const Picture& picture, int size);

// The image as the bytes of a grey PNG file; nullopt when it cannot be made.
std::optional<std::string> GreyPng(const QImage& image);

}  // namespace zeb::draw
