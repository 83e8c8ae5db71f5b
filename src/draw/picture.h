#pragma once
// A drawn page or image as a list of shapes in millimetres, origin at the top
// left, y growing downwards. The layout builds it without any toolkit; a
// painter (PDF, PNG) and the SVG writer only render it, so every output shows
// the same drawing.

#include <string>
#include <vector>

namespace zeb::draw {

// Grey levels: 0 black, 255 white.
struct Line {
  double x1, y1, x2, y2;
  double width;
  int grey = 0;
};

struct FilledBox {
  double x, y, w, h;
  int grey = 0;
};

struct Dot {
  double cx, cy, radius;
  int grey = 0;
};

enum class TextAlign { kLeft, kCentre, kRight };

// Text set in the box: centred vertically, aligned horizontally as asked.
struct Label {
  double x, y, w, h;
  double size;  // the font's pixel size, in millimetres
  std::string utf8;
  TextAlign align = TextAlign::kCentre;
  bool bold = false;
  int grey = 0;
};

// Painted in this order: boxes, lines, dots, labels.
struct Picture {
  double width = 0;
  double height = 0;
  std::vector<FilledBox> boxes;
  std::vector<Line> lines;
  std::vector<Dot> dots;
  std::vector<Label> labels;
};

// The family that every label is set in: proportional, with Japanese and Latin.
inline constexpr const char* kLabelFontFamily = "IPAPGothic";

}  // namespace zeb::draw
