#pragma once
// The search beneath the ZOLMAR solver: a 9x9 grid of digits in 3x3 boxes,
// every row, column and box holding each digit once. It works on bare digits
// (0 for a blank), so that text streams and collections share it.

#include <array>
#include <cstdint>

#include "solve/search_stop.h"

namespace zeb {

using DigitGrid = std::array<std::uint8_t, 81>;  // cell (r, c) at 9 * r + c; 0 blank, 1-9

// Counts the completions of `givens` up to `limit` (1 or 2 in practice) and
// stores the first one found in `solution` (untouched when there is none).
// Givens that clash with each other count as no completion. Allocates nothing.
int CountDigitGridSolutions(const DigitGrid& givens, DigitGrid& solution, int limit);

// What one search was asked to heed and what it did.
struct DigitGridSearch {
  const SearchStop* stop = nullptr;  // none: the search runs to its end
  long nodes = 0;                    // out: the grids examined, the first one included
  bool stopped = false;              // out: `stop` ended it; the count is then only a lower bound
};

// The same, heeding `search.stop` and counting its nodes into `search`.
int CountDigitGridSolutions(const DigitGrid& givens, DigitGrid& solution, int limit, DigitGridSearch& search);

}  // namespace zeb
