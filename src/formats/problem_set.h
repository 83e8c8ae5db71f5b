#pragma once
// A set of collections filled from one run of problems: COLLECTION itself,
// then NAME-002.EXT, NAME-003.EXT, ... beside it, a collection's worth each,
// installed as one unit.

#include <functional>
#include <string>
#include <vector>

#include "collection/run_result.h"
#include "formats/collection_problems.h"
#include "settings/run_context.h"

namespace zeb {

// The set's `n`-th member (from 1): `collection` itself, then NAME-002.EXT, ...
std::string SetMemberName(const std::string& collection, int n);

// The journal of a set's install, beside its first name: ".NAME.EXT.zebconv-set".
std::string SetJournalPath(const std::string& collection);

struct ProblemSetResult {
  RunResult result;  // ok, or the failure: then no member changed (but see `incomplete`)
  std::string refusal;  // kRefused: the sentence of `refuse` that ended the run
  int collections = 0;  // members installed
  long problems = 0;    // problems stored in them
  // Members of an earlier, larger set beyond this one's, removed with the install.
  std::vector<std::string> removed;
  // What the run mended first: an install that a killed run left half done.
  std::vector<std::string> notices;
  // A rename of the install itself failed: some members are new, some old;
  // the journal stays, and the next run on the set finishes it.
  bool incomplete = false;
};

// Fills the members from `source` into files of their own beside them and
// installs them together, under the lock of the set's first name (two runs
// on one set take turns, and neither sees the other's members): a journal
// beside the first name lists the files before the first rename and goes
// after the last, so that the next run on the set finishes an install that a
// kill or a power loss cut short (and says so in `notices`). Members beyond
// the new count, which an earlier, larger set left, are removed as part of
// the install; files of a killed run on the set are removed first. Before a
// member is made, `refuse` is asked of its name (one of the run's inputs,
// say): its answer, when not empty, fails the run. A member after
// the first is a name the program makes up: never written through a link.
// `sourceName` names the source in a failure at the moment it happens.
// Nothing is installed unless every member was made whole.
template <class Problem>
ProblemSetResult InstallProblemSet(const RunContext& context, const std::string& collection,
                                   const std::function<std::string()>& sourceName,
                                   const ProblemSource<Problem>& source,
                                   const std::function<std::string(const std::string& member)>& refuse);

}  // namespace zeb
