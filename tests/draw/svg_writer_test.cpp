// The SVG text of a picture (what it looks like rendered is tested with real
// renderers in the image tests).

#include "draw/svg_writer.h"

#include <gtest/gtest.h>

#include <clocale>

namespace zeb::draw {
namespace {

// Looks for fragments instead of comparing the whole document, so other attributes and the order
// of the shapes may change freely.
TEST(SvgWriterTest, MillimetreDocumentWithEveryShape) {
  Picture picture;
  picture.width = 40.5;
  picture.height = 20;
  // Position, size and grey level: 40 is 28 in hexadecimal, hence the fill #282828.
  picture.boxes.push_back({1, 2, 3, 4, 40});
  picture.lines.push_back({0, 0.125, 10, 0.125, 0.8, 0});
  picture.dots.push_back({5, 5, 0.6, 0});
  // The label holds characters that XML reserves; written unescaped they would break the document.
  picture.labels.push_back({0, 0, 10, 10, 6.2, "<a & b>", TextAlign::kCentre, true, 0});
  const std::string svg = PictureToSvg(picture);
  EXPECT_NE(svg.find("width=\"40.5mm\" height=\"20mm\" viewBox=\"0 0 40.5 20\""), std::string::npos);
  EXPECT_NE(svg.find("<rect x=\"1\" y=\"2\" width=\"3\" height=\"4\" fill=\"#282828\"/>"),
            std::string::npos);
  EXPECT_NE(svg.find("y1=\"0.125\""), std::string::npos);
  EXPECT_NE(svg.find("stroke-width=\"0.8\""), std::string::npos);
  EXPECT_NE(svg.find("<circle cx=\"5\" cy=\"5\" r=\"0.6\""), std::string::npos);
  EXPECT_NE(svg.find(">&lt;a &amp; b&gt;</text>"), std::string::npos);
  EXPECT_NE(svg.find("text-anchor=\"middle\""), std::string::npos);
  EXPECT_NE(svg.find("font-weight=\"bold\""), std::string::npos);
}

TEST(SvgWriterTest, NumbersDoNotFollowTheLocale) {
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  // Copied, because a later setlocale call may overwrite the string that old points to.
  const std::string saved = old ? old : "C";
  // German writes 1.5 with a comma, which would make the SVG's numbers invalid.
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale";
  Picture picture;
  picture.width = 1.5;
  picture.height = 1;
  const std::string svg = PictureToSvg(picture);
  // The locale belongs to the whole process, so it is put back before the check, whatever its
  // result.
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_NE(svg.find("width=\"1.5mm\""), std::string::npos) << svg;
}

}  // namespace
}  // namespace zeb::draw
