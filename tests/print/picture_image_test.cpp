// A picture made a PNG's pixels: painted in bands, which must join as one
// painting of the whole would, and refused when it would not fit memory.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cstdlib>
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

}  // namespace
}  // namespace zeb::draw
