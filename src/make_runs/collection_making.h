#pragma once
// Made problems into a collection: they take the slots after its last
// problem, and the collection is installed whole with them, or not at all.
// Problems and empty slots before that stay byte for byte as they were.

#include <functional>
#include <string>
#include <vector>

#include "collection/kind_description.h"
#include "collection/run_result.h"
#include "make/make_outcome.h"
#include "platform/output_target.h"
#include "settings/run_context.h"

namespace zeb {

// Makes up to `room` problems (at least one) into `made`; kMade when they
// are to be added, anything else to add none.
template <class Problem>
using MakeBatch = std::function<MakeOutcome(int room, std::vector<Problem>& made)>;

struct AddedProblems {
  RunResult result;                          // ok, or why the collection could not be read or installed
  MakeOutcome outcome = MakeOutcome::kMade;  // how making went; nothing was added unless kMade
  int firstSlot = 0;                         // the slot after the last problem, from 0
  int added = 0;                             // problems installed; 0 when there was no room
};

// Under the collection's lock from reading to installing: upgrades an old
// layout (as a to-text run does; a file that is no collection of the kind is
// refused and left as it is), finds the slot after the last problem, has
// `make` make as many problems as there are slots from there on, and installs
// the collection with them. A missing collection is made, with the problems
// from its first slot; one with no room after its last problem is left
// untouched (added is 0), and so is every collection when making or writing
// fails. A derived name (NAME-002.zol) is never read or written through a
// link: a link there is replaced by a collection of its own.
template <class Problem>
AddedProblems AddAfterLastProblem(const RunContext& context, const KindDescription& kind,
                                  const std::string& settingsPath, const std::string& collectionPath,
                                  const MakeBatch<Problem>& make, OutputName name = OutputName::kTyped);

}  // namespace zeb
