/*
 * Looks for a broken rule first and counts undecided cells only when there is none, so a digit
 * that breaks a rule is reported even in an unfinished grid.
 */
#include "zolmar/solve/zolmar_answer_check.h"

#include <string>

#include "zolmar/solve/zolmar_solver.h"
#include "zolmar/zolmar_grid_problems.h"

namespace zeb {

CheckResult JudgeZolmarAnswer(const ZolmarProblem& answer) {
  if (CheckResult broken = ZolmarRuleBroken(answer); !broken.ok()) return broken;
  int undecided = 0;
  for (std::uint8_t cell : answer.cells)
    if (ZolmarDigit(cell) == 0) ++undecided;
  if (undecided > 0)
    return MakeCheck(CheckVerdict::kNotFinished, "not finished (" + std::to_string(undecided) +
                                                     (undecided == 1 ? " cell" : " cells") + " undecided)");
  return CompleteVerdict();
}

}  // namespace zeb
