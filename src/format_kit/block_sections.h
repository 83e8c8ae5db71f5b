#pragma once
// The section lines of the published block layout that wraps a puzzle and its
// solution: "[begin]", "[problem]" grid, "[solution]" grid, ... "[end]", with
// further sections ("[moves]", "[comment]") whose lines are no grid.

#include <string_view>

namespace zeb {

enum class BlockSection {
  kNone,      // the line is no section line
  kBegin,     // a block begins: what precedes its "[problem]" is no grid
  kProblem,   // the grid that follows is the puzzle
  kSolution,  // the grid that follows is the solution of the puzzle before it
  kEnd,       // the block ends
  kOther,     // any other section: its lines are passed over
};

// What `line` (outer blanks allowed) opens, "[NAME]" in any case.
BlockSection BlockSectionOf(std::string_view line);

}  // namespace zeb
