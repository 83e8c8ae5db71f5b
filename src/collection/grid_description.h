#pragma once
// A kind's problems as the drawn layout sees them: the grid each problem is,
// how a collection's problems are read into grids, and what each cell shows.
// The drawing itself (lines, type, greys) belongs to the layout; the kind says
// only where its boxes are and which cells carry a number, a wall or a dot.

#include <cstdint>
#include <string>
#include <vector>

#include "collection/puzzle_kind.h"
#include "collection/run_result.h"
#include "platform/file.h"

namespace zeb {

struct GridProblem {
  PuzzleKind kind = kKindNeither;  // set by the kind's readProblems
  int slot = 0;  // from 0; headers count from 1
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> cells;     // as the collection stores them
  std::vector<std::uint8_t> solution;  // the cells solved; empty when not known
};

// What one cell of a drawn grid shows.
struct CellMark {
  enum class Shape { kNone, kText, kWall, kDot };
  Shape shape = Shape::kNone;
  std::string text;       // kText
  double textScale = 0;   // kText: the type's size, in cells
  bool given = false;     // kText: a clue of the problem, not a digit that solves it
};

struct GridDescription {
  int boxSize;             // cells between the thick rules inside the grid; 0 for none
  double minimumCellSize;  // mm: the smallest cell that stays comfortable to write in
  double imageCellSize;    // mm: the cells of the images
  // Reads the problems of every slot from the start of the collection's
  // records: an empty slot is left out; a slot cut short by the end of the
  // file ends the collection there.
  RunResult (*readProblems)(File& collection, const std::string& path,
                            std::vector<GridProblem>& problems);
  // Whether `cells` are a solved grid: every cell a digit, or every cell a
  // number, a wall or a dot.
  bool (*holdsSolution)(const std::vector<std::uint8_t>& cells);
  // A cell of the problem, or with `solution` of its solution.
  CellMark (*markCell)(std::uint8_t cell, bool solution);

  // The editor of a slot's problem:
  int fixedSide = 0;  // the side of every grid of the kind (9); 0 when its grids come in many sizes
  bool twoDigitNumbers = false;  // a digit typed soon after another makes one number with it (10-99)
  std::uint8_t wallCell = 0;     // what its W key puts in a cell; 0 when the kind has no walls
  std::uint8_t dotCell = 0;      // what its . key puts in a cell
};

}  // namespace zeb
