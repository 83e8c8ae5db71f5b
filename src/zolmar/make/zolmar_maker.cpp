#include "zolmar/make/zolmar_maker.h"

#include <array>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace zeb {
namespace {

// The three boxes on the diagonal share no row or column, so any digits in
// them extend to a full grid.
constexpr int kDiagonalBoxes[3] = {0, 4, 8};


int BoxCell(int box, int k) { return 27 * (box / 3) + 3 * (box % 3) + 9 * (k / 3) + k % 3; }

// Rows (or columns) in a random order that keeps the bands (stacks) whole:
// such a shuffle of a full grid gives a full grid.
std::array<int, 9> BandKeepingOrder(MakeRandom& random) {
  std::array<int, 3> bands = {0, 1, 2};
  random.Shuffle(bands.begin(), bands.end());
  std::array<int, 9> order{};
  for (int b = 0; b < 3; ++b) {
    std::array<int, 3> rows = {0, 1, 2};
    random.Shuffle(rows.begin(), rows.end());
    for (int r = 0; r < 3; ++r) order[3 * b + r] = 3 * bands[b] + rows[r];
  }
  return order;
}

}  // namespace

std::string ZolmarMakeRefusal(const ZolmarMakeOptions& options) {
  if (options.maxGivens < kFewestZolmarGivens || options.maxGivens > 81)
    return "the most givens are " + std::to_string(kFewestZolmarGivens) + " to 81";
  return "";
}

bool HasOneSolution(const DigitGrid& givens) {
  DigitGrid scratch;
  return CountDigitGridSolutions(givens, scratch, 2) == 1;
}

ZolmarMaker::ZolmarMaker(const ZolmarMakeOptions& options, std::uint64_t seed)
    : options_(options), random_(seed) {}

// The solver completes the diagonal boxes always the same way for the same
// digits; shuffling rows, columns and the diagonal spreads its grids over
// all full grids' shapes.
void ZolmarMaker::MakeSolution(DigitGrid& solution) {
  for (;;) {
    DigitGrid start{};
    for (int box : kDiagonalBoxes) {
      std::array<std::uint8_t, 9> digits;
      std::iota(digits.begin(), digits.end(), std::uint8_t{1});
      random_.Shuffle(digits.begin(), digits.end());
      for (int k = 0; k < 9; ++k) start[BoxCell(box, k)] = digits[k];
    }
    DigitGrid full;
    if (CountDigitGridSolutions(start, full, 1) != 1) continue;  // cannot happen; never trusted blindly
    const std::array<int, 9> rows = BandKeepingOrder(random_), columns = BandKeepingOrder(random_);
    const bool transpose = random_.Below(2) == 1;
    for (int r = 0; r < 9; ++r)
      for (int c = 0; c < 9; ++c) {
        const int from = 9 * rows[r] + columns[c];
        solution[transpose ? 9 * c + r : 9 * r + c] = full[from];
      }
    return;
  }
}

bool ZolmarMaker::TakePairsAway(const DigitGrid& solution, DigitGrid& givens,
                                std::span<const std::pair<int, int>> pairs) {
  int count = 0;
  for (std::uint8_t digit : givens) count += digit != 0;
  int untried = 0;  // givens still to be tried
  for (const auto& [a, b] : pairs) untried += a == b ? 1 : 2;
  for (const auto& [a, b] : pairs) {
    const int size = a == b ? 1 : 2;
    untried -= size;
    givens[a] = givens[b] = 0;
    if (HasOneSolution(givens)) {
      count -= size;
    } else {
      givens[a] = solution[a];
      givens[b] = solution[b];
    }
    if (count - untried > options_.maxGivens) return false;  // too many will stay
  }
  return true;
}

bool ZolmarMaker::TakeGivensAway(const DigitGrid& solution, DigitGrid& givens) {
  givens = solution;
  std::vector<std::pair<int, int>> pairs;
  for (int cell = 0; cell < 81; ++cell) {
    const int image = SymmetricCell(options_.symmetry, 9, 9, cell);
    if (cell <= image) pairs.emplace_back(cell, image);
  }
  random_.Shuffle(pairs.begin(), pairs.end());
  if (!TakePairsAway(solution, givens, pairs)) return false;
  // A symmetric problem often keeps a given that could go alone but not with
  // its partner. Trying its last pairs again in another order, or putting
  // another pair in its place, rarely mends that (measured): a fresh grid
  // is the cheaper way to a minimal one.
  return !options_.minimal || options_.symmetry == Symmetry::kNone || !AGivenCanGo(givens);
}

bool ZolmarMaker::AGivenCanGo(DigitGrid& givens) {
  for (int cell = 0; cell < 81; ++cell) {
    const std::uint8_t digit = givens[cell];
    if (!digit) continue;
    givens[cell] = 0;
    const bool one = HasOneSolution(givens);
    givens[cell] = digit;
    if (one) return true;
  }
  return false;
}

MakeOutcome ZolmarMaker::Make(MadeZolmar& made, const std::atomic<bool>* cancel) {
  for (long tried = 0; tried < options_.tries; ++tried) {
    if (cancel && cancel->load()) return MakeOutcome::kCancelled;
    MakeSolution(made.solution);
    if (TakeGivensAway(made.solution, made.givens)) return MakeOutcome::kMade;
  }
  return MakeOutcome::kGaveUp;
}

}  // namespace zeb
