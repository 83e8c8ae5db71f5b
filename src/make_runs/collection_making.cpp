/*
 * Appends made problems by building a collection anew: the old records up to the last problem, the
 * new records, then empty ones up to the kind's slot count. The old bytes are held in memory, and
 * the caller's `make` runs before anything is prepared, so a run that makes nothing returns before
 * the install. The lock taken by the read lives in `read` until the function ends.
 */
#include "make_runs/collection_making.h"

#include <cerrno>

#include "collection/collection_reading.h"
#include "collection/collection_install.h"
#include "collection/collection_runs.h"
#include "formats/collection_problems.h"
#include "kinds/kinds.h"
#include "platform/file_operations.h"

namespace zeb {

template <class Problem>
AddedProblems AddAfterLastProblem(const RunContext& context, const KindDescription& kind,
                                  const std::string& settingsPath, const std::string& collectionPath,
                                  const MakeBatch<Problem>& make, OutputName name) {
  AddedProblems added;
  // A missing collection is taken as one that has only its header, and made
  // by the install; one that is there stays locked from the read to the install.
  ReadCollection read;
  FileInfo link;
  // Only a derived name is tested for a link. Such a link is handled like a missing collection, so
  // the file it points to is not read.
  const bool linkReplaced = name == OutputName::kDerived && context.files.LinkStat(collectionPath, &link).ok() &&
                            link.type == FileType::kSymbolicLink;
  if (linkReplaced || NothingAtPath(context.files, collectionPath)) {
    read.bytes.assign(kind.header.begin(), kind.header.end());
  } else {
    read = OpenCollectionForReading(context, kind, settingsPath, collectionPath, MissingCollection::kRefused);
    added.result = read.result;
    if (!added.result.ok()) return added;
  }
  const std::vector<std::uint8_t>& bytes = read.bytes;
  MemoryFile collection(bytes);
  // The last call wins, so this relies on slots coming in rising order. Problems in slots 0, 1 and
  // 4 give a first slot of 5, and the gap at 2 and 3 stays; with no problem at all, -1 gives slot
  // 0.
  int last = -1;
  ProblemTraits<Problem>::ForEach(collection, [&last](const Problem&, int slot) { last = slot; });  // in memory: never fails
  added.firstSlot = last + 1;
  const int room = kind.slotCount - added.firstSlot;
  if (room == 0) return added;

  std::vector<Problem> made;
  added.outcome = make(room, made);
  if (added.outcome != MakeOutcome::kMade || made.empty()) return added;
  // What the slots up to the last problem take, kept as it is.
  if (!kind.seekSlot(collection, added.firstSlot)) {  // it holds every slot up to the last problem
    added.result = FileFailure(RunOutcome::kReadFailed, collectionPath, Status::Error(EIO, collectionPath));
    return added;
  }
  // The position after the seek is the number of bytes to keep, header included; the header's size
  // is taken off again below, as `records` holds records alone.
  const std::size_t kept = static_cast<std::size_t>(collection.Seek(0, SeekOrigin::kCurrent));
  MemoryFile records;
  bool written = records.Write(bytes.data() + kind.header.size(), static_cast<long>(kept - kind.header.size())) ==
                 static_cast<long>(kept - kind.header.size());
  for (const Problem& problem : made) written = written && ProblemTraits<Problem>::WriteRecord(records, problem);
  // Fills up to the slot count: with 100 slots, a first slot of 97 and 2 made, the room is 3 and 1
  // empty record follows. `make` must not return more than `room`, or this count turns negative.
  written = written && ProblemTraits<Problem>::WriteEmptyRecords(records, room - static_cast<int>(made.size()));
  const int count = static_cast<int>(made.size());
  PreparedCollection prepared = PrepareCollection(
      context, kind, collectionPath, collectionPath,
      [&](File& file) {
        const std::vector<std::uint8_t>& rest = records.bytes();
        // A failure while the records were built in memory is carried to here in `written` and
        // ends the same way as a failed file write.
        if (!written || !WriteAll(file, rest.data(), static_cast<long>(rest.size())))
          return TextReadResult{0, TextReadEnd::kCollectionWriteFailed, {}};
        return TextReadResult{count, TextReadEnd::kEndOfText, {}};
      },
      name);
  added.result = CommitCollection(prepared, read.lock.get());
  if (added.result.ok()) added.added = count;
  return added;
}

// The template's body is in this source file, so each problem type needs an explicit instantiation
// for other files to link against.
#define ZEB_ADD_AFTER_LAST_PROBLEM(Problem)                                                               \
  template AddedProblems AddAfterLastProblem<Problem>(const RunContext&, const KindDescription&, const std::string&, \
                                                      const std::string&, const MakeBatch<Problem>&, OutputName);
ZEB_FOR_EACH_PROBLEM_TYPE(ZEB_ADD_AFTER_LAST_PROBLEM)
#undef ZEB_ADD_AFTER_LAST_PROBLEM

}  // namespace zeb
