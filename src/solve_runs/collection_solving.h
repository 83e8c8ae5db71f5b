#pragma once
// Solving and checking every problem of a collection file. Solving writes
// the solutions into the collection, installed whole or not at all like
// every other write of a collection; checking changes nothing.

#include <functional>
#include <string>
#include <vector>

#include "collection/kind_description.h"
#include "collection/run_result.h"
#include "settings/run_context.h"
#include "solve/solve_check.h"
#include "solve_runs/work_crew.h"

namespace zeb {

// One problem of a collection as solving or checking found it.
struct ProblemReport {
  int slot = 0;          // from 0
  CheckResult check;     // its verdict
  bool changed = false;  // solving filled cells of it
};

// How the problems of a run are searched: each within `bounds`, and
// `searching` (when set) told of each as it is handed to the search: its
// slot, its number from 1 and how many the collection holds. Once
// `bounds.cancel` is raised no further problem is searched and nothing is
// written.
struct SolveWatch {
  SolveBounds bounds;
  std::function<void(int slot, long number, long total)> searching;
};

struct CollectionReport {
  bool ok = true;
  RunResult failure;  // when not ok: the file and the cause (DescribeRunResult words it)
  std::vector<ProblemReport> problems;

  int changed() const;
};

// Upgrades an old-layout collection (as a to-text run does), solves every
// problem, and writes each unique solution into its problem: blank cells are
// filled, marks that agree are kept. A problem with no or several solutions,
// or marks that break a rule or disagree, is left as it was. The collection
// is installed anew only when some problem changed, and then whole; all other
// bytes that any reader reaches stay as they were (bytes past the last
// possible record, which no reader reads, are not kept). The collection is locked from the upgrade to the
// install, so no other run's change to it is lost.
CollectionReport SolveCollection(const RunContext& context, const KindDescription& kind,
                                 const std::string& settingsPath,
                                 const std::string& collectionPath);
// The same with the problems solved by `crew` within `watch`; the report is
// the same. A problem left undecided is left as it was. Interrupted (the
// watch's cancel flag), the run installs nothing and fails (kInterrupted).
CollectionReport SolveCollection(const RunContext& context, const KindDescription& kind,
                                 const std::string& settingsPath,
                                 const std::string& collectionPath, WorkCrew& crew,
                                 const SolveWatch& watch = {});

// What a check asks of each problem.
enum class CheckWay {
  kUniqueness,  // its one solution, and whether its marks agree with it
  kAnswer,      // whether it is a finished answer that keeps every rule (answer_check.h)
};

// The verdict on every problem. An old-layout collection is refused
// (kOldLayout) rather than upgraded: checking writes nothing.
CollectionReport CheckCollection(const RunContext& context, const KindDescription& kind,
                                 const std::string& collectionPath);
// The same with the problems judged by `crew`, each in the given way.
CollectionReport CheckCollection(const RunContext& context, const KindDescription& kind,
                                 const std::string& collectionPath, WorkCrew& crew,
                                 CheckWay way = CheckWay::kUniqueness, const SolveWatch& watch = {});

}  // namespace zeb
