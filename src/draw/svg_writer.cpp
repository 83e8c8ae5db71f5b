/*
 * Builds an SVG document by appending one element per shape to a single string. PictureToSvg
 * writes the page and the shapes and leaves each label to AppendLabel, while numbers, greys and
 * label text pass through small formatting helpers on the way. No state outlives a call.
 */
#include "draw/svg_writer.h"

#include <charconv>
#include <cstdio>

namespace zeb::draw {
namespace {

// Enough digits for a thousandth of a millimetre, with a point whatever the
// locale says.
std::string Number(double value) {
  char text[64];
  // Fixed notation with three decimals always has a point, so stripping zeros stops there: 100
  // becomes "100.000", then "100.", then "100".
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 3).ptr;
  std::string number(text, end);
  while (number.back() == '0') number.pop_back();
  if (number.back() == '.') number.pop_back();
  // A tiny negative such as -0.0004 rounds to "-0.000" and is stripped to "-0".
  return number == "-0" ? "0" : number;
}

std::string Grey(int grey) {
  // A hash, six hex digits and the terminator: an exact fit for greys from 0 to 255.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", grey, grey, grey);
  return text;
}

std::string Escaped(const std::string& utf8) {
  std::string out;
  // A single pass, so the ampersands of entities already added are not escaped again.
  for (char c : utf8) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '"') out += "&quot;";
    else out += c;
  }
  return out;
}

void AppendLabel(std::string& svg, const Label& label) {
  double x = label.x;
  const char* anchor = "start";
  if (label.align == TextAlign::kCentre) {
    // SVG anchors text at one point: a box with x 10 and w 8 gives 14 centred, 18 right-aligned.
    x += label.w / 2;
    anchor = "middle";
  } else if (label.align == TextAlign::kRight) {
    x += label.w;
    anchor = "end";
  }
  // The baseline a third of the type size below the box's middle centres
  // digits and kana alike, in every renderer (dominant-baseline is not).
  const double baseline = label.y + label.h / 2 + 0.35 * label.size;
  svg += "<text x=\"" + Number(x) + "\" y=\"" + Number(baseline) + "\" font-size=\"" +
         Number(label.size) + "\" text-anchor=\"" + anchor + "\"";
  if (label.bold) svg += " font-weight=\"bold\"";
  // Black is inherited from the group that PictureToSvg puts around the labels.
  if (label.grey != 0) svg += " fill=\"" + Grey(label.grey) + "\"";
  svg += ">" + Escaped(label.utf8) + "</text>\n";
}

}  // namespace

std::string PictureToSvg(const Picture& picture) {
  const std::string w = Number(picture.width);
  const std::string h = Number(picture.height);
  // The viewBox repeats the size in millimetres, so one user unit is one millimetre and
  // coordinates go in unscaled.
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + w +
                    "mm\" height=\"" + h + "mm\" viewBox=\"0 0 " + w + " " + h + "\">\n";
  svg += "<rect x=\"0\" y=\"0\" width=\"" + w + "\" height=\"" + h + "\" fill=\"#ffffff\"/>\n";
  // Later elements cover earlier ones, so fills must come before lines, dots and labels.
  for (const FilledBox& box : picture.boxes)
    svg += "<rect x=\"" + Number(box.x) + "\" y=\"" + Number(box.y) + "\" width=\"" + Number(box.w) +
           "\" height=\"" + Number(box.h) + "\" fill=\"" + Grey(box.grey) + "\"/>\n";
  for (const Line& line : picture.lines)
    svg += "<line x1=\"" + Number(line.x1) + "\" y1=\"" + Number(line.y1) + "\" x2=\"" +
           Number(line.x2) + "\" y2=\"" + Number(line.y2) + "\" stroke=\"" + Grey(line.grey) +
           "\" stroke-width=\"" + Number(line.width) + "\" stroke-linecap=\"square\"/>\n";
  for (const Dot& dot : picture.dots)
    svg += "<circle cx=\"" + Number(dot.cx) + "\" cy=\"" + Number(dot.cy) + "\" r=\"" +
           Number(dot.radius) + "\" fill=\"" + Grey(dot.grey) + "\"/>\n";
  if (!picture.labels.empty()) {
    svg += std::string("<g font-family=\"") + kLabelFontFamily + ", sans-serif\" fill=\"#000000\">\n";
    for (const Label& label : picture.labels) AppendLabel(svg, label);
    svg += "</g>\n";
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace zeb::draw
