#pragma once
// One problem drawn as a puzzle book has it: thin lines between the cells,
// thick ones around the 3×3 boxes and the border, digits and numbers centred,
// and in a solution walls filled and island cells marked with a small dot.

#include <string>

#include "draw/grid_problem.h"
#include "draw/picture.h"

namespace zeb::draw {

// The height of the header line above each grid, and of its type.
inline constexpr double kHeaderHeight = 6.0;
inline constexpr double kHeaderTypeSize = 3.6;

enum class HeaderKind {
  kProblem,     // "NAME 問題番号001"
  kSolution,    // "NAME 解答 問題番号001"
  kNoSolution,  // "NAME 解答 問題番号001 (解なし)": none stored, and the clues have none
};

// The header of a problem's page or of its solution's.
HeaderKind HeaderKindOf(const GridProblem& problem, bool solution);
std::string ProblemHeaderText(const std::string& collectionName, int slot, HeaderKind kind);

// The header, cut with "…" to `width` where the name is too long for it.
void DrawHeader(Picture& picture, const std::string& collectionName, int slot, HeaderKind kind,
                double x, double y, double width);

// The grid with its top left corner at (x, y) and square cells of `cell` mm.
// With `solution`, the solution's cells (the stored ones when none is known).
void DrawGrid(Picture& picture, const GridProblem& problem, double x, double y, double cell,
              bool solution);

// The header, `headerWidth` wide, then the grid below it, from (x, y).
void DrawProblem(Picture& picture, const GridProblem& problem, const std::string& collectionName,
                 double x, double y, double headerWidth, double cell, bool solution);

// A picture of one problem alone, with a small white border: the images,
// drawn at the kind's image cell size.
Picture ProblemImage(const GridProblem& problem, const std::string& collectionName, bool solution);

// The grid of a problem alone, without header, with a narrow white border:
// what a file manager shows of its collection.
Picture GridPicture(const GridProblem& problem);

}  // namespace zeb::draw
