// A picture made a PNG's pixels: painted in bands, which must join as one
// painting of the whole would, refused when it would not fit memory, and
// turned grey exactly as Qt's conversion turns it.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <cstring>
#include <string>

#include "printer/picture_painter.h"

namespace zeb::draw {
namespace {

// Lines, boxes, dots and labels across the whole height, many of them on the
// joins between bands.
Picture TallPicture() {
  Picture picture;
  picture.width = 40;
  picture.height = 300;
  for (double y = 0; y < 300; y += 6.5) {
    picture.lines.push_back({0, y, 40, y, 0.3, 0});
    picture.lines.push_back({0, y, 40, y + 6, 0.1, 120});
    picture.boxes.push_back({2, y + 1, 5, 4.3, 60});
    picture.dots.push_back({20, y + 3.1, 1.2, 0});
    picture.labels.push_back({25, y + 0.5, 10, 6, 4.5, std::to_string(static_cast<int>(y)), TextAlign::kCentre,
                              false, 0});
  }
  return picture;
}

TEST(PictureImage, BandsJoinAsOnePaintingWould) {
  const Picture picture = TallPicture();
  for (int dpi : {150, 307}) {
    SCOPED_TRACE(dpi);
    const QImage banded = PictureImage(picture, dpi);
    ASSERT_FALSE(banded.isNull());
    QImage whole(PictureImageSize(picture, dpi), QImage::Format_RGB32);
    whole.fill(Qt::white);
    QPainter painter(&whole);
    PaintPicture(painter, picture, dpi / 25.4);
    painter.end();
    const QImage expected = whole.convertToFormat(QImage::Format_Grayscale8);
    ASSERT_EQ(banded.size(), expected.size());
    ASSERT_EQ(banded.format(), QImage::Format_Grayscale8);
    // The painter rounds a shape a little differently where a long one is
    // clipped; a seam between bands shows as far more than this.
    for (int y = 0; y < expected.height(); ++y)
      for (int x = 0; x < expected.width(); ++x)
        ASSERT_LE(std::abs(banded.constScanLine(y)[x] - expected.constScanLine(y)[x]), 2)
            << "at " << x << ", " << y;
  }
}

TEST(PictureImage, TooManyPixelsIsRefusedAndNamesTheDpiThatFits) {
  Picture picture;
  picture.width = 620;
  picture.height = 626;
  const std::string why = PictureImageTooLarge(picture, 1200);
  EXPECT_EQ(why.rfind("would be 29292 x 29575 pixels, more than 400 million; at most ", 0), 0u) << why;
  EXPECT_TRUE(PictureImage(picture, 1200).isNull());
  const int most = std::stoi(why.substr(why.rfind("most ") + 5));
  EXPECT_EQ(PictureImageTooLarge(picture, most), "");
  EXPECT_NE(PictureImageTooLarge(picture, most + 1), "");
  EXPECT_EQ(PictureImageTooLarge(picture, 150), "");
}

// The grey of a picture's pixels and of its PNG file: byte for byte what
// Qt's own conversion gives, for painted pictures (bands and thumbnails), for
// every grey level, and for an image with a colour in it.
TEST(GreyImage, TheSameBytesAsQtsConversion) {
  const auto painted = [](const Picture& picture, double dotsPerMillimetre, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintPicture(painter, picture, dotsPerMillimetre);
    painter.end();
    return image;
  };
  const Picture tall = TallPicture();
  QImage levels(256, 3, QImage::Format_RGB32);
  for (int x = 0; x < 256; ++x) {
    levels.setPixel(x, 0, qRgb(x, x, x));
    levels.setPixel(x, 1, qRgb(255 - x, 255 - x, 255 - x));
    levels.setPixel(x, 2, qRgb(x, x, x));
  }
  QImage coloured = levels.copy();
  coloured.setPixel(100, 2, qRgb(10, 200, 30));
  QImage withDpi = painted(tall, 150 / 25.4, PictureImageSize(tall, 150));
  withDpi.setDotsPerMeterX(5906);
  withDpi.setDotsPerMeterY(5906);
  const struct {
    const char* name;
    QImage image;
  } cases[] = {
      {"painted at 150 dpi", withDpi},
      {"painted at 307 dpi", painted(tall, 307 / 25.4, PictureImageSize(tall, 307))},
      {"a thumbnail", painted(tall, 0.4, QSize(16, 120))},
      {"every grey level", levels},
      {"a colour among the greys", coloured},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage expected = c.image.convertToFormat(QImage::Format_Grayscale8);
    const QImage grey = GreyImage(c.image);
    ASSERT_EQ(grey.format(), QImage::Format_Grayscale8);
    ASSERT_EQ(grey.size(), expected.size());
    for (int y = 0; y < expected.height(); ++y)
      ASSERT_EQ(std::memcmp(grey.constScanLine(y), expected.constScanLine(y), static_cast<std::size_t>(expected.width())), 0)
          << "row " << y;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(expected.save(&buffer, "PNG"));
    EXPECT_EQ(GreyPng(c.image), bytes.toStdString());
  }
}

}  // namespace
}  // namespace zeb::draw
