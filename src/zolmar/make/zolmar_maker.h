#pragma once
// Making ZOLMAR problems with exactly one solution: a random full grid, from
// which givens are taken away in a random order (in symmetric pairs when a
// symmetry is asked for) as long as the rest still has that grid as its only
// solution. Taking away is tried once for every given; since a given that
// could not go leaves several solutions, and fewer givens only ever allow
// more, the problem made without a symmetry is always minimal. With a
// symmetry, `minimal` also asks that no single given can go.

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "make/make_outcome.h"
#include "make/make_random.h"
#include "make/symmetry.h"
#include <atomic>
#include "solve/digit_grid_solver.h"

namespace zeb {

// No 9x9 problem with fewer givens has one solution.
inline constexpr int kFewestZolmarGivens = 17;

struct ZolmarMakeOptions {
  int maxGivens = 81;  // at most this many givens, kFewestZolmarGivens to 81
  Symmetry symmetry = Symmetry::kNone;
  bool minimal = false;  // taking away any one given leaves several solutions
  // Full grids tried for one problem before giving up.
  long tries = 200000;
};

struct MadeZolmar {
  DigitGrid givens{};    // 0 for a blank
  DigitGrid solution{};  // the one solution
};

// Why no problem can be made with `options`, or "" when one can be tried.
std::string ZolmarMakeRefusal(const ZolmarMakeOptions& options);

class ZolmarMaker {
 public:
  // `options` must be such that ZolmarMakeRefusal is "".
  ZolmarMaker(const ZolmarMakeOptions& options, std::uint64_t seed);

  // The next problem into `made`; the cancel flag, when given, is read (from any thread)
  // between tries.
  MakeOutcome Make(MadeZolmar& made, const std::atomic<bool>* cancel = nullptr);

 private:
  void MakeSolution(DigitGrid& solution);
  bool TakeGivensAway(const DigitGrid& solution, DigitGrid& givens);
  // Takes each pair of `pairs` away that can go, in order; false once more
  // than maxGivens are sure to stay.
  bool TakePairsAway(const DigitGrid& solution, DigitGrid& givens, std::span<const std::pair<int, int>> pairs);
  // Whether some given can go alone and leave one solution.
  bool AGivenCanGo(DigitGrid& givens);

  ZolmarMakeOptions options_;
  MakeRandom random_;
};

// Whether `givens` has exactly one solution.
bool HasOneSolution(const DigitGrid& givens);

}  // namespace zeb
