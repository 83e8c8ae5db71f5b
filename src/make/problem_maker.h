#pragma once
// Made problems as a collection stores them, for the command line and the
// window alike: one request names the kind and its options, one maker gives
// the problems one at a time.

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "collection/puzzle_kind.h"
#include "make/nukanuka_maker.h"
#include "make/zolmar_maker.h"
#include "nukanuka/nukanuka_problem.h"
#include "zolmar/zolmar_description.h"
#include "zolmar/zolmar_problem.h"

namespace zeb {

struct MakeRequest {
  PuzzleKind kind = kKindZolmar;
  ZolmarMakeOptions zolmar;      // for ZOLMAR
  NukaNukaMakeOptions nukanuka;  // for NukaNuka
};

// Why no problem can be made for `request`, or "" when one can be tried.
std::string MakeRefusal(const MakeRequest& request);

class ProblemMaker {
 public:
  // `request` must be such that MakeRefusal is "".
  ProblemMaker(const MakeRequest& request, std::uint64_t seed);

  // The next problem of the request's kind, as the text reader would store
  // it: ZOLMAR givens with the status of a stored problem, NukaNuka numbers
  // in a present record. The cancel flag, when given, is read between tries.
  MakeOutcome Next(ZolmarProblem& problem, const std::atomic<bool>* cancel = nullptr);
  MakeOutcome Next(NukaNukaProblem& problem, const std::atomic<bool>* cancel = nullptr);

  // What kMakeOutcome::kGaveUp means for this request: "no ZOLMAR problem
  // with at most 18 givens was found in 200000 grids".
  std::string GaveUpMessage() const;

 private:
  MakeRequest request_;
  std::optional<ZolmarMaker> zolmar_;
  std::optional<NukaNukaMaker> nukanuka_;
};

}  // namespace zeb
