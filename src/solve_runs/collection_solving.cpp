/*
 * Runs every problem of a collection held in memory through the solver or the answer judge, and
 * for solving puts the solutions back into those same bytes. The solving and checking runs share
 * one loop, Examine, which picks the problem type, hands problems out one at a time and gathers a
 * report for each. Solving opens the collection under a lock, examines it, and installs the bytes
 * only if some problem changed, still holding that lock. Checking loads the bytes, examines them
 * and drops them. In both, a raised cancel flag turns the whole run into a failure with no problem
 * reports.
 */
#include "solve_runs/collection_solving.h"

#include <algorithm>
#include <functional>

#include "collection/collection_runs.h"
#include "kinds/solve/kinds_solve.h"
#include "platform/file_operations.h"

namespace zeb {
namespace {

using Bytes = std::vector<std::uint8_t>;



// The flag is optional: with a null pointer a run is never interrupted.
bool Interrupted(const SolveWatch& watch) { return watch.bounds.cancel && watch.bounds.cancel->load(); }

CollectionReport Failure(RunResult failure) {
  CollectionReport report;
  report.ok = false;
  report.failure = std::move(failure);
  return report;
}

CollectionReport InterruptedReport(const std::string& collectionPath) {
  return Failure(FileFailure(RunOutcome::kInterrupted, collectionPath, {}));
}

// Checks, and with `solve` fills, every problem of the collection `bytes`,
// the problems shared out over `crew`, each within `watch`; or judges each
// as an answer. false when the watch's cancel flag ended it.
bool Examine(const KindDescription& kind, Bytes& bytes, bool solve, CollectionReport& report, WorkCrew& crew,
             const SolveWatch& watch, CheckWay way = CheckWay::kUniqueness) {
  // The argument serves only for its type, which selects the traits used below.
  VisitProblemType(kind.kind, [&](auto type) {
    using Problem = decltype(type);
    struct Item {
      ProblemPlace place{};
      Problem problem, solved;
      CheckResult check;
    };
    // Found once, before any solution is written; the places stay valid because cells are
    // overwritten in place and the bytes never change size.
    const std::vector<ProblemPlace> places = ProblemTraits<Problem>::PlacesOf(bytes);
    std::size_t read = 0;
    InOrder<Item>(
        crew, 1,
        [&](Item& item) {
          // With 3 places the calls announce 1 of 3, 2 of 3 and 3 of 3; the fourth finds read at 3
          // and ends the handing out.
          if (read == places.size() || Interrupted(watch)) return false;
          if (watch.searching)
            watch.searching(places[read].slot, static_cast<long>(read + 1), static_cast<long>(places.size()));
          item.place = places[read++];
          item.problem = ProblemTraits<Problem>::ProblemAt(bytes, item.place);
          return true;
        },
        [&watch, way](Item& item) {
          // Judging an answer takes no bounds and leaves item.solved unfilled, so that way must
          // not be combined with solve.
          item.check = way == CheckWay::kAnswer
                           ? SolveTraits<Problem>::JudgeAnswer(item.problem)
                           : SolveTraits<Problem>::SolveAndCheck(item.problem, item.solved, watch.bounds);
        },
        [&](Item& item) {
          ProblemReport found{item.place.slot, std::move(item.check), false};
          // The verdict is read from found because item.check has been moved from. A problem whose
          // cells already equal the solution does not count as changed, so a fully solved
          // collection is not rewritten.
          if (solve && found.check.ok() && item.solved.cells != item.problem.cells) {
            std::copy(item.solved.cells.begin(), item.solved.cells.end(),
                      bytes.begin() + static_cast<long>(item.place.cells));
            found.changed = true;
          }
          report.problems.push_back(std::move(found));
        });
  });
  // Asked again at the end, since handing out stops the same way for a cancel as for the last
  // problem, and a partial report must not pass as a whole one.
  return !Interrupted(watch);
}

}  // namespace

int CollectionReport::changed() const {
  return static_cast<int>(std::count_if(problems.begin(), problems.end(),
                                        [](const ProblemReport& p) { return p.changed; }));
}

CollectionReport SolveCollection(const RunContext& context, const KindDescription& kind,
                                 const std::string& settingsPath,
                                 const std::string& collectionPath) {
  WorkCrew alone(1);
  return SolveCollection(context, kind, settingsPath, collectionPath, alone);
}

CollectionReport SolveCollection(const RunContext& context, const KindDescription& kind,
                                 const std::string& settingsPath,
                                 const std::string& collectionPath, WorkCrew& crew, const SolveWatch& watch) {
  // One lock from the upgrade to the install: no other run changes the
  // collection between the read and the install, nor is its change lost. A
  // file that the upgrade refuses or cannot bring to the current layout is
  // reported with the upgrade's own cause ("X is not a ZOLMAR collection").
  ReadCollection read =
      OpenCollectionForReading(context, kind, settingsPath, collectionPath, MissingCollection::kRefused);
  if (!read.result.ok()) return Failure(read.result);
  Bytes& bytes = read.bytes;
  const std::span<const std::uint8_t> header = kind.header;

  CollectionReport report;
  if (!Examine(kind, bytes, true, report, crew, watch)) return InterruptedReport(collectionPath);
  const int changed = report.changed();
  if (changed == 0) return report;
  const RunResult installed = InstallCollection(
      context, kind, collectionPath, collectionPath,
      [&](File& file) {
        // Only the part after the header is written here: with a 16-byte header and 1016 bytes in
        // all, rest is 1000. A short write is returned as a failure.
        const long rest = static_cast<long>(bytes.size() - header.size());
        if (file.Write(bytes.data() + header.size(), rest) != rest)
          return TextReadResult{0, TextReadEnd::kCollectionWriteFailed, {}};
        return TextReadResult{changed, TextReadEnd::kEndOfText, {}};
      },
      read.lock.get());
  if (!installed.ok()) {
    CollectionReport failed = Failure(installed);
    // The verdicts still hold when the install fails, but no solution reached the file, so each
    // changed mark is cleared and changed() gives 0.
    failed.problems = std::move(report.problems);
    for (ProblemReport& p : failed.problems) p.changed = false;
    return failed;
  }
  return report;
}

CollectionReport CheckCollection(const RunContext& context, const KindDescription& kind,
                                 const std::string& collectionPath) {
  WorkCrew alone(1);
  return CheckCollection(context, kind, collectionPath, alone);
}

CollectionReport CheckCollection(const RunContext& context, const KindDescription& kind,
                                 const std::string& collectionPath, WorkCrew& crew, CheckWay way,
                                 const SolveWatch& watch) {
  Bytes bytes;
  const RunResult loaded = LoadCollection(context.files, kind, collectionPath, bytes);
  // Tested before the general failure so that an old layout is reported as a refusal rather than
  // with the loader's own outcome.
  if (loaded.outcome == RunOutcome::kCannotUpgrade)
    return Failure(Refused(collectionPath, RunRefusal::kOldLayout));
  if (!loaded.ok()) return Failure(loaded);
  CollectionReport report;
  if (!Examine(kind, bytes, false, report, crew, watch, way)) return InterruptedReport(collectionPath);
  return report;
}

}  // namespace zeb
