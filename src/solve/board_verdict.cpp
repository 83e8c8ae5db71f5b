#include "solve/board_verdict.h"

namespace zeb {

BoardVerdict JudgeBoardWith(const SolveBounds& bounds, const BoardCheck& check, const BoardCells& cells) {
  BoardVerdict verdict;
  // The searches ask their stop only now and then: a quick one would run to
  // its end with the cancel raised.
  const auto cancelled = [&] { return bounds.cancel && bounds.cancel->load(); };
  if (cancelled()) {
    verdict.check = UndecidedVerdict(bounds);
    return verdict;
  }
  const SearchStop stop = bounds.Start();
  verdict.check = check(bounds);
  if (verdict.check.verdict == CheckVerdict::kUndecided) return verdict;
  bool stopped = false;
  verdict.cells = cells(verdict.check, stop, stopped);
  if (stopped || cancelled()) {
    verdict.check = UndecidedVerdict(bounds);
    verdict.cells.clear();
  }
  return verdict;
}

}  // namespace zeb
