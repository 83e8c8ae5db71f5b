/*
 * Moves problems between collection files and callers that take or give them one at a time.
 * Reading loads the collection into memory first and then walks it. Storing goes the other way:
 * problems are pulled from a source and gathered in memory, and the new file gets them in one
 * write, padded to full capacity. Preparing and committing are separate steps, so a caller can
 * hold back the install.
 */
#include "formats/collection_problems.h"

#include <vector>

#include "collection/collection_runs.h"
#include "kinds/kinds.h"
#include "platform/file_operations.h"

namespace zeb {

template <class Problem>
RunResult ReadCollectionProblems(const RunContext& context, const std::string& settingsPath,
                                 const std::string& collectionPath,
                                 const std::function<void(const Problem&, int)>& take) {
  ReadCollection read = OpenCollectionForReading(context, ProblemTraits<Problem>::Description(), settingsPath, collectionPath,
                                                 MissingCollection::kRefused);
  if (!read.result.ok()) return read.result;
  // Only the bytes are moved out; read.result stays valid and is returned below with the count.
  MemoryFile collection(std::move(read.bytes));
  read.result.problems = ProblemTraits<Problem>::ForEach(collection, take);  // in memory: never fails
  return read.result;
}

template <class Problem>
RunResult StoreProblems(const RunContext& context, const std::string& collectionPath,
                        const std::string& sourceName, const ProblemSource<Problem>& source) {
  // A failed or empty preparation is passed on too, with no check in between.
  PreparedCollection prepared = PrepareProblems(context, collectionPath, sourceName, source);
  return CommitCollection(prepared);
}

template <class Problem>
PreparedCollection PrepareProblems(const RunContext& context, const std::string& collectionPath,
                                   const std::string& sourceName,
                                   const ProblemSource<Problem>& source, OutputName name,
                                   Leftovers leftovers) {
  using Traits = ProblemTraits<Problem>;
  return PrepareCollection(context, Traits::Description(), collectionPath, sourceName, [&](File& collection) {
    // The records are gathered in memory and written in one piece: a
    // collection is small, and a write per record would cost more than the rest.
    MemoryFile records;
    TextReadResult read;
    // One object serves every turn, so a field that next leaves unset keeps the previous problem's
    // value.
    Problem problem;
    const int capacity = Traits::kCapacity;
    // Capacity is tested first, so a full collection takes nothing more from the source: with room
    // for 100 and 250 waiting, 150 stay for a later call.
    while (read.problems < capacity && source.next(problem)) {
      Traits::WriteRecord(records, problem);
      ++read.problems;
    }
    // A false from next can mean the end or a failure, so this is asked before anything is
    // written. An empty cause must not be called: std::function would throw.
    if (source.failed())
      return TextReadResult{read.problems, TextReadEnd::kTextReadFailed,
                            source.cause ? source.cause() : Status()};
    // With room for 100 and 30 read, 70 empty records follow; with none read, no padding is made.
    if (read.problems > 0) Traits::WriteEmptyRecords(records, capacity - read.problems);
    const auto& bytes = records.bytes();
    if (!WriteAll(collection, bytes.data(), static_cast<long>(bytes.size())))
      return TextReadResult{read.problems, TextReadEnd::kCollectionWriteFailed};
    return read;
  }, name, leftovers);
}

// The templates are defined in this source file, so other files can link only to the
// instantiations listed here.
#define ZEB_COLLECTION_PROBLEMS(Problem)                                                                      \
  template RunResult ReadCollectionProblems<Problem>(const RunContext&, const std::string&, const std::string&,  \
                                                     const std::function<void(const Problem&, int)>&);          \
  template PreparedCollection PrepareProblems<Problem>(const RunContext&, const std::string&, const std::string&, \
                                                       const ProblemSource<Problem>&, OutputName, Leftovers);    \
  template RunResult StoreProblems<Problem>(const RunContext&, const std::string&, const std::string&,            \
                                            const ProblemSource<Problem>&);
ZEB_FOR_EACH_PROBLEM_TYPE(ZEB_COLLECTION_PROBLEMS)
#undef ZEB_COLLECTION_PROBLEMS

}  // namespace zeb
