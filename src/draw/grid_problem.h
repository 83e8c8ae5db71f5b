#pragma once
// One problem of either kind as the drawn layout sees it: its slot, its grid
// and, where known, its solution.

#include <cstdint>
#include <vector>

#include "collection/puzzle_kind.h"

namespace zeb::draw {

struct GridProblem {
  PuzzleKind kind = kKindZolmar;
  int slot = 0;  // from 0; headers count from 1
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> cells;     // as the collection stores them
  std::vector<std::uint8_t> solution;  // the cells solved; empty when not known
};

// ZOLMAR: every cell holds a digit, given or not. NukaNuka: every cell is a
// number, a wall or a dot.
bool HoldsSolution(const GridProblem& problem, const std::vector<std::uint8_t>& cells);

// The digit that a ZOLMAR cell shows: 1-9 given, 11-19 and 21-29 not given;
// 0 for anything else.
int ZolmarDigit(std::uint8_t cell);
bool IsGivenZolmarDigit(std::uint8_t cell);

bool IsNukaNukaNumber(std::uint8_t cell);  // 1-99
bool IsNukaNukaWall(std::uint8_t cell);    // 150, 200
bool IsNukaNukaDot(std::uint8_t cell);     // 100, 250

}  // namespace zeb::draw
