#pragma once
// Making NukaNuka problems with exactly one solution. A random solution grid
// is made first (walls joined, no 2x2 wall, islands of a few cells; with a
// symmetry, the walls keep it), and each island gets its size as its number
// at a random cell. Then, while the solver finds a second solution: the
// number of each island that the second solution walls a cell of moves onto
// that cell and stays there (the made grid stays a solution, the second one
// no longer is); when no number is left to move, some cells where the two
// differ are turned the second one's way in the made grid, and the islands
// that changed get numbers anew. A grid that has not settled after a number
// of rounds is given up for a fresh one. With a symmetry every change is
// made to a cell and its image together, and an island that is its own image
// holds its number in a cell that is its own image.

#include <cstdint>
#include <string>
#include <vector>

#include "make/make_outcome.h"
#include "make/make_random.h"
#include "make/symmetry.h"
#include <atomic>
#include "solve/wall_grid_solver.h"

namespace zeb {

inline constexpr int kNukaNukaMakeSmallest = 2;   // cells a side, at least
inline constexpr int kNukaNukaMakeLargest = 100;  // and at most

struct NukaNukaMakeOptions {
  int width = 10;
  int height = 10;
  Symmetry symmetry = Symmetry::kNone;
  int largestIsland = 9;  // islands of the first grid are no larger, at first
  long tries = 2000;      // fresh grids tried for one problem before giving up
};

struct MadeNukaNuka {
  WallGrid problem;                // the numbers
  std::vector<std::uint8_t> walls;  // the one solution: 1 for a wall
};

// Why no problem can be made with `options` (a side out of bounds, a
// symmetry that the grid cannot have), or "" when one can be tried.
std::string NukaNukaMakeRefusal(const NukaNukaMakeOptions& options);

class NukaNukaMaker {
 public:
  // `options` must be such that NukaNukaMakeRefusal is "".
  NukaNukaMaker(const NukaNukaMakeOptions& options, std::uint64_t seed);

  // The next problem into `made`; the cancel flag, when given, is read (from any thread)
  // between the solver's runs.
  MakeOutcome Make(MadeNukaNuka& made, const std::atomic<bool>* cancel = nullptr);

 private:
  int N() const { return w_ * h_; }
  int Image(int cell) const { return SymmetricCell(options_.symmetry, w_, h_, cell); }
  template <typename F>
  void ForNeighbours(int cell, F&& f) const;

  // Finds the islands of wall_ anew; false when the grid breaks a rule that
  // the made grid keeps (walls apart, a 2x2 wall, an island larger than
  // `limit`, one that is its own image without a cell that is, no island);
  // the islands are then not all found.
  bool Settle(int limit);
  // Every wall reaches every other through walls (none at all is joined).
  bool WallsJoined();
  // Sets `cell` and its image to `wall`; keeps it when the grid still
  // settles within `limit`, else puts them back. Whether it was kept.
  bool Change(int cell, bool wall, int limit);
  bool Change(const std::vector<int>& cells, bool wall, int limit);
  bool MakeSolution();
  bool OpenWithBlocksLeft(int cell, int limit);
  // A number for every island: kept where `old` has one alone in it.
  WallGrid Number(const WallGrid* old);
  int CellOf(int island);
  bool MoveNumbers(WallGrid& grid, const std::vector<std::uint8_t>& other);
  bool Isolate(int cell);
  bool Turn(const std::vector<std::uint8_t>& other);

  NukaNukaMakeOptions options_;
  int w_, h_;
  MakeRandom random_;
  std::vector<std::uint8_t> wall_;
  std::vector<int> island_;    // per open cell; -1 for a wall
  std::vector<std::vector<int>> members_;  // per island, its cells
  std::vector<std::uint8_t> pinned_;  // per island: its number stays where it was moved
  std::vector<int> queue_;
};

}  // namespace zeb
