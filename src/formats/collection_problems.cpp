#include "formats/collection_problems.h"

#include <vector>

#include "nukanuka/nukanuka_file.h"
#include "nukanuka/nukanuka_description.h"
#include "platform/file_operations.h"
#include "collection/collection_runs.h"
#include "zolmar/zolmar_file.h"
#include "zolmar/zolmar_description.h"

namespace zeb {
namespace {

const KindDescription& FormatFor(const ZolmarProblem&) { return ZolmarDescription(); }
const KindDescription& FormatFor(const NukaNukaProblem&) { return NukaNukaDescription(); }

}  // namespace

bool WriteProblem(File& file, const ZolmarProblem& problem) {
  std::uint8_t slot[kZolmarStatusSize + kZolmarCells];
  slot[0] = static_cast<std::uint8_t>(problem.status & 0xff);
  slot[1] = static_cast<std::uint8_t>(problem.status >> 8);
  std::copy(problem.cells.begin(), problem.cells.end(), slot + kZolmarStatusSize);
  return WriteAll(file, slot, sizeof slot);
}

bool WriteProblem(File& file, const NukaNukaProblem& problem) {
  const std::uint8_t header[kNukaNukaRecordHeaderSize] = {static_cast<std::uint8_t>(problem.presence & 0xff),
                                                      static_cast<std::uint8_t>(problem.presence >> 8),
                                                      problem.width, problem.height};
  return WriteAll(file, header, kNukaNukaRecordHeaderSize) &&
         WriteAll(file, problem.cells.data(), static_cast<long>(problem.cells.size()));
}

bool WriteEmptySlots(File& file, const ZolmarProblem&, int count) {
  std::vector<std::uint8_t> empty;
  for (int i = 0; i < count; ++i) {
    empty.push_back(ZOL_STATUS_EMPTY);
    empty.push_back(0);
  }
  return WriteAll(file, empty.data(), static_cast<long>(empty.size()));
}

bool WriteEmptySlots(File& file, const NukaNukaProblem&, int count) {
  const std::vector<std::uint8_t> empty(static_cast<std::size_t>(count) * kNukaNukaRecordHeaderSize, 0);
  return WriteAll(file, empty.data(), static_cast<long>(empty.size()));
}

int ForEachProblem(File& collection, const std::function<void(const ZolmarProblem&, int)>& take) {
  return ForEachZolmarProblem(collection, take);
}
int ForEachProblem(File& collection, const std::function<void(const NukaNukaProblem&, int)>& take) {
  return ForEachNukaNukaProblem(collection, take);
}

template <>
int CollectionCapacity<ZolmarProblem>() {
  return kZolmarSlots;
}
template <>
int CollectionCapacity<NukaNukaProblem>() {
  return kNukaNukaSlots;
}

template <class Problem>
RunResult ReadCollectionProblems(const RunContext& context, const std::string& settingsPath,
                                 const std::string& collectionPath,
                                 const std::function<void(const Problem&, int)>& take) {
  ReadCollection read = OpenCollectionForReading(context, FormatFor(Problem{}), settingsPath, collectionPath,
                                                 MissingCollection::kRefused);
  if (!read.result.ok()) return read.result;
  MemoryFile collection(std::move(read.bytes));
  read.result.problems = ForEachProblem(collection, take);  // in memory: never fails
  return read.result;
}

template RunResult ReadCollectionProblems<ZolmarProblem>(
    const RunContext&, const std::string&, const std::string&,
    const std::function<void(const ZolmarProblem&, int)>&);
template RunResult ReadCollectionProblems<NukaNukaProblem>(
    const RunContext&, const std::string&, const std::string&,
    const std::function<void(const NukaNukaProblem&, int)>&);

template <class Problem>
RunResult StoreProblems(const RunContext& context, const std::string& collectionPath,
                        const std::string& sourceName, const ProblemSource<Problem>& source) {
  PreparedCollection prepared = PrepareProblems(context, collectionPath, sourceName, source);
  return CommitCollection(prepared);
}

template <class Problem>
PreparedCollection PrepareProblems(const RunContext& context, const std::string& collectionPath,
                                   const std::string& sourceName,
                                   const ProblemSource<Problem>& source) {
  const Problem kind{};
  return PrepareCollection(context, FormatFor(kind), collectionPath, sourceName, [&](File& collection) {
    // The records are gathered in memory and written in one piece: a
    // collection is small, and a write per record would cost more than the rest.
    MemoryFile records;
    TextReadResult read;
    Problem problem;
    const int capacity = CollectionCapacity<Problem>();
    while (read.problems < capacity && source.next(problem)) {
      WriteProblem(records, problem);
      ++read.problems;
    }
    if (source.failed())
      return TextReadResult{read.problems, TextReadEnd::kTextReadFailed,
                            source.cause ? source.cause() : Status()};
    if (read.problems > 0) WriteEmptySlots(records, kind, capacity - read.problems);
    const auto& bytes = records.bytes();
    if (!WriteAll(collection, bytes.data(), static_cast<long>(bytes.size())))
      return TextReadResult{read.problems, TextReadEnd::kCollectionWriteFailed};
    return read;
  });
}

template PreparedCollection PrepareProblems<ZolmarProblem>(const RunContext&, const std::string&,
                                                          const std::string&,
                                                          const ProblemSource<ZolmarProblem>&);
template PreparedCollection PrepareProblems<NukaNukaProblem>(const RunContext&, const std::string&,
                                                            const std::string&,
                                                            const ProblemSource<NukaNukaProblem>&);
template RunResult StoreProblems<ZolmarProblem>(const RunContext&, const std::string&,
                                                const std::string&,
                                                const ProblemSource<ZolmarProblem>&);
template RunResult StoreProblems<NukaNukaProblem>(const RunContext&, const std::string&,
                                                  const std::string&,
                                                  const ProblemSource<NukaNukaProblem>&);

}  // namespace zeb
