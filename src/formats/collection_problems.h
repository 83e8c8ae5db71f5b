#pragma once
// The problems of collection files, as the public formats take and give them:
// every problem of a collection in slot order, and a run of problems stored
// into a new collection that is installed whole or not at all.

#include <functional>
#include <string>

#include "collection/collection_runs.h"
#include "collection/problem_traits.h"
#include "collection/run_result.h"
#include "platform/status.h"
#include "settings/run_context.h"

namespace zeb {

// How many problems one collection of the kind holds.
template <class Problem>
int CollectionCapacity() {
  return ProblemTraits<Problem>::kCapacity;
}

// Upgrades the collection at `collectionPath` (as a to-text run does) and hands
// every problem in it to `take`, in slot order. A missing collection is a
// failure here (nothing is created), as is one not in the current layout.
template <class Problem>
RunResult ReadCollectionProblems(const RunContext& context, const std::string& settingsPath,
                                 const std::string& collectionPath,
                                 const std::function<void(const Problem& problem, int slot)>& take);

// Where a store takes its problems from: `next` gives the next one (false when
// there is none or reading failed), `failed` tells which, and `cause` why,
// when it is known.
template <class Problem>
struct ProblemSource {
  std::function<bool(Problem& problem)> next;
  std::function<bool()> failed;
  std::function<Status()> cause = {};
};

// Builds a new collection at `collectionPath` from the next problems of
// `source`, at most CollectionCapacity(), and installs it over what was there
// only when at least one problem was stored and nothing failed; otherwise the
// old file stays untouched. `sourceName` names the source in a failure.
template <class Problem>
RunResult StoreProblems(const RunContext& context, const std::string& collectionPath,
                        const std::string& sourceName, const ProblemSource<Problem>& source);

// StoreProblems without the install: the new file is complete beside the
// collection, for CommitCollection (collection_runs.h) to install.
template <class Problem>
PreparedCollection PrepareProblems(const RunContext& context, const std::string& collectionPath,
                                   const std::string& sourceName,
                                   const ProblemSource<Problem>& source,
                                   OutputName name = OutputName::kTyped,
                                   Leftovers leftovers = Leftovers::kRemove);

}  // namespace zeb
