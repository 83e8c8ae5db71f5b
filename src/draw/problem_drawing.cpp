/*
 * Turns a problem into the shapes of a Picture: a header line, the marks in the cells and the
 * rules of the grid. The drawing functions append to the picture they are given, so several
 * problems can share one page, and the caller chooses position and cell size. What a cell shows
 * comes from the kind's markCell; this code only places it. ProblemImage and GridPicture instead
 * make a picture of their own, sized to one problem at the kind's image cell size.
 */
#include "draw/problem_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zeb::draw {
namespace {

constexpr const char* kProblemNumber = "\xe5\x95\x8f\xe9\xa1\x8c\xe7\x95\xaa\xe5\x8f\xb7";  // 問題番号
constexpr const char* kSolution = "\xe8\xa7\xa3\xe7\xad\x94";                             // 解答
constexpr const char* kEllipsis = "\xe2\x80\xa6";                                         // …
constexpr const char* kNoSolution = " (\xe8\xa7\xa3\xe3\x81\xaa\xe3\x81\x97)";                // (解なし)

constexpr int kThinGrey = 96;
constexpr int kWallGrey = 40;
constexpr int kSolvedGrey = 80;

// How wide a text is set, near enough for cutting a name: half-width
// characters about half an em, all others a whole one.
double EstimatedWidth(const std::string& utf8, double size) {
  double width = 0;
  // Counts characters without decoding them: a continuation byte, 0x80 to 0xBF, adds nothing. Two
  // Latin letters and one Japanese character at size 4 come to 2.2 + 2.2 + 4 = 8.4.
  for (unsigned char c : utf8) {
    if (c < 0x80) width += 0.55 * size;
    else if (c >= 0xC0) width += size;  // a lead byte: one character
  }
  return width;
}

// The longest start of `utf8` that ends on a character boundary and fits.
std::string CutToWidth(const std::string& utf8, double size, double width) {
  std::string cut;
  size_t i = 0;
  while (i < utf8.size()) {
    // Steps over the continuation bytes, so that a character of three bytes is taken or left as a
    // whole.
    size_t next = i + 1;
    while (next < utf8.size() && (static_cast<unsigned char>(utf8[next]) & 0xC0) == 0x80) ++next;
    const std::string longer = utf8.substr(0, next);
    // Three Japanese characters at size 4 measure 4, 8 and 12, so a width of 10 keeps two. If even
    // the first does not fit, the result is empty.
    if (EstimatedWidth(longer, size) > width) break;
    cut = longer;
    i = next;
  }
  return cut;
}

std::string SlotNumber(int slot) {
  char number[16];
  // The remainder holds the header to three digits: slot 0 shows 001 and slot 999 shows 000. File
  // names are numbered separately and do not wrap.
  std::snprintf(number, sizeof number, "%03d", (slot + 1) % 1000);
  return number;
}

// Both widths follow the cell between limits. A cell of 5 gives 0.15 and 0.45; a cell of 15 is
// held at 0.25 and 0.8. The thinnest thick line, 0.3, is still wider than the widest thin one, so
// the two stay distinct at any size.
double ThinWidth(double cell) { return std::clamp(cell * 0.03, 0.1, 0.25); }
double ThickWidth(double cell) { return std::clamp(cell * 0.09, 0.3, 0.8); }

void DrawRules(Picture& picture, const GridProblem& problem, double x, double y, double cell) {
  const double right = x + problem.width * cell;
  const double bottom = y + problem.height * cell;
  const int box = GridDescriptionOf(problem).boxSize;
  // The outer edges are thick, and so is every line between boxes: a box size of 3 on 9 cells
  // gives 0, 3, 6 and 9. A box size of 0 means no boxes, and testing it first avoids a remainder
  // by zero.
  const auto thick = [&](int i, int count) { return i == 0 || i == count || (box && i % box == 0); };
  // Thin lines first, so that a thick one is drawn over any thin one it meets.
  for (int pass = 0; pass < 2; ++pass) {
    // Runs up to and including the width, since 9 cells have 10 lines.
    for (int c = 0; c <= problem.width; ++c) {
      if (thick(c, problem.width) != (pass == 1)) continue;
      const double lineX = x + c * cell;
      picture.lines.push_back(pass ? Line{lineX, y, lineX, bottom, ThickWidth(cell), 0}
                                   : Line{lineX, y, lineX, bottom, ThinWidth(cell), kThinGrey});
    }
    for (int r = 0; r <= problem.height; ++r) {
      if (thick(r, problem.height) != (pass == 1)) continue;
      const double lineY = y + r * cell;
      picture.lines.push_back(pass ? Line{x, lineY, right, lineY, ThickWidth(cell), 0}
                                   : Line{x, lineY, right, lineY, ThinWidth(cell), kThinGrey});
    }
  }
}

void DrawCell(Picture& picture, const CellMark& mark, double x, double y, double size) {
  switch (mark.shape) {
    case CellMark::Shape::kNone:
      return;
    case CellMark::Shape::kText:
      // Givens stand out, in bold black, from the digits that solve the problem.
      picture.labels.push_back({x, y, size, size, mark.textScale * size, mark.text,
                                TextAlign::kCentre, mark.given, mark.given ? 0 : kSolvedGrey});
      return;
    case CellMark::Shape::kWall:
      // A wall that continues the one on its left widens it: one box a run.
      if (!picture.boxes.empty()) {
        FilledBox& last = picture.boxes.back();
        // Works because DrawGrid goes along each row from left to right. The row's y is the same
        // value for all its cells and can be compared exactly, while the right edge is a sum of
        // widths and needs a tolerance. Walls of size 5 at 10, 15 and 20 become one box at 10, 15
        // wide.
        if (last.y == y && last.h == size && std::abs(last.x + last.w - x) < 1e-9 &&
            last.grey == kWallGrey) {
          last.w += size;
          return;
        }
      }
      picture.boxes.push_back({x, y, size, size, kWallGrey});
      return;
    case CellMark::Shape::kDot:
      // The dot is a fifth of the cell across: radius 1 in a cell of 10.
      picture.dots.push_back({x + size / 2, y + size / 2, 0.1 * size, 0});
      return;
  }
}

}  // namespace

HeaderKind HeaderKindOf(const GridProblem& problem, bool solution) {
  if (!solution) return HeaderKind::kProblem;
  // A solution page can hold a problem without a known solution; its header then says so.
  return problem.solution.empty() ? HeaderKind::kNoSolution : HeaderKind::kSolution;
}

std::string ProblemHeaderText(const std::string& collectionName, int slot, HeaderKind kind) {
  std::string text = collectionName + " ";
  if (kind != HeaderKind::kProblem) text += std::string(kSolution) + " ";
  text += kProblemNumber + SlotNumber(slot);
  if (kind == HeaderKind::kNoSolution) text += kNoSolution;
  return text;
}

void DrawHeader(Picture& picture, const std::string& collectionName, int slot, HeaderKind kind,
                double x, double y, double width) {
  std::string text = ProblemHeaderText(collectionName, slot, kind);
  if (EstimatedWidth(text, kHeaderTypeSize) > width) {
    // The header without the name: the number and any note on the solution must survive, so only
    // the name is shortened.
    const std::string tail = ProblemHeaderText("", slot, kind);
    const double room = width - EstimatedWidth(tail, kHeaderTypeSize) -
                        EstimatedWidth(kEllipsis, kHeaderTypeSize);
    // When the tail and the ellipsis alone use up the width, the room is held at 0 and the name
    // goes entirely.
    text = CutToWidth(collectionName, kHeaderTypeSize, std::max(0.0, room)) + kEllipsis + tail;
  }
  picture.labels.push_back({x, y, width, kHeaderHeight - 1.0, kHeaderTypeSize, text,
                            TextAlign::kLeft, false});
}

void DrawGrid(Picture& picture, const GridProblem& problem, double x, double y, double cell,
              bool solution) {
  // Without a known solution the problem's own cells are drawn, though markCell is still told that
  // a solution was asked for.
  const std::vector<std::uint8_t>& cells =
      solution && !problem.solution.empty() ? problem.solution : problem.cells;
  const auto markCell = GridDescriptionOf(problem).markCell;
  for (int r = 0; r < problem.height; ++r) {
    for (int c = 0; c < problem.width; ++c) {
      // Cells are stored row by row: in a grid 9 wide, row 2 and column 4 is cell 22. The vector
      // must hold at least width times height cells.
      const std::uint8_t value = cells[static_cast<size_t>(r) * problem.width + c];
      const double cellX = x + c * cell;
      const double cellY = y + r * cell;
      DrawCell(picture, markCell(value, solution), cellX, cellY, cell);
    }
  }
  // Coming last does not put the rules over everything: a picture paints by type of shape, so they
  // cover the walls but lie under dots and text.
  DrawRules(picture, problem, x, y, cell);
}

void DrawProblem(Picture& picture, const GridProblem& problem, const std::string& collectionName,
                 double x, double y, double headerWidth, double cell, bool solution) {
  DrawHeader(picture, collectionName, problem.slot, HeaderKindOf(problem, solution), x, y,
             headerWidth);
  DrawGrid(picture, problem, x, y + kHeaderHeight, cell, solution);
}

Picture ProblemImage(const GridProblem& problem, const std::string& collectionName, bool solution) {
  constexpr double kBorder = 3.0;
  const double cell = GridDescriptionOf(problem).imageCellSize;
  const double gridWidth = problem.width * cell;
  // Measures the same text in the same way as DrawHeader does, so the name is never cut here. A
  // long name widens the image instead, and the grid stays at its left.
  const double headerWidth =
      std::max(gridWidth, EstimatedWidth(ProblemHeaderText(collectionName, problem.slot,
                                                           HeaderKindOf(problem, solution)),
                                         kHeaderTypeSize));
  Picture picture;
  // A grid 90 wide with a header of 70 gives 96; a header of 120 gives 126.
  picture.width = 2 * kBorder + headerWidth;
  picture.height = 2 * kBorder + kHeaderHeight + problem.height * cell;
  DrawProblem(picture, problem, collectionName, kBorder, kBorder, headerWidth, cell, solution);
  return picture;
}

Picture GridPicture(const GridProblem& problem) {
  const double cell = GridDescriptionOf(problem).imageCellSize;
  // The outer rules are centred on the grid's edge, so half their width falls outside it and needs
  // this room. A cell of 8 gives a border of 2, and 9 such cells a picture 76 wide.
  const double border = cell / 4;
  Picture picture;
  picture.width = 2 * border + problem.width * cell;
  picture.height = 2 * border + problem.height * cell;
  DrawGrid(picture, problem, border, border, cell, false);
  return picture;
}

}  // namespace zeb::draw
