// The version-2 collection file: finding a slot, reading it, and creating an
// empty collection.

#include "zolmar/zolmar_file.h"

#include <algorithm>

#include "collection/collection_runs.h"
#include "collection/empty_collection.h"
#include "platform/file_operations.h"
#include "platform/user_services.h"

namespace zeb {
namespace {

// Walks to slot n. kProblem here only means "positioned".
ZolmarSlotState WalkToSlot(File& file, int n) {
  if (file.Seek(kZolmarHeader.size(), SeekOrigin::kStart) < 0) return ZolmarSlotState::kReadError;
  // Slots differ in length, 2 bytes when empty and 2 + 81 = 83 otherwise, so the offset of slot n
  // is known only after reading every status word before it. With slot 0 occupied and slot 1
  // empty, slot 2 starts at 16 + 83 + 2 = 101. An n of 0 stops right after the header.
  for (int slot = 0; slot < n; ++slot) {
    std::uint8_t status[kZolmarStatusSize];
    const long got = file.Read(status, kZolmarStatusSize);
    if (got < 0) return ZolmarSlotState::kReadError;
    if (got < kZolmarStatusSize) return ZolmarSlotState::kMissing;
    // Only a failed seek is noticed here; whether the skipped cells are all present is not
    // checked.
    if (ZolmarStatusWord(status) != ZOL_STATUS_EMPTY && file.Seek(kZolmarCells, SeekOrigin::kCurrent) < 0)
      return ZolmarSlotState::kReadError;
  }
  return ZolmarSlotState::kProblem;
}

}  // namespace

bool SeekZolmarSlot(File& file, int n) { return WalkToSlot(file, n) == ZolmarSlotState::kProblem; }

ZolmarSlotState ExamineZolmarSlot(File& file, int n, ZolmarProblem& problem) {
  // When the walk fails, `problem` stays untouched, which DescribeZolmarSlot relies on.
  if (const ZolmarSlotState walk = WalkToSlot(file, n); walk != ZolmarSlotState::kProblem)
    return walk;
  return ReadNextZolmarSlot(file, problem);
}

int ForEachZolmarProblem(File& file, const std::function<void(const ZolmarProblem&, int slot)>& take) {
  int problems = 0;
  if (file.Seek(kZolmarHeader.size(), SeekOrigin::kStart) < 0) return -1;
  for (int slot = 0; slot < kZolmarSlots; ++slot) {
    ZolmarProblem problem;
    const ZolmarSlotState state = ReadNextZolmarSlot(file, problem);
    if (state == ZolmarSlotState::kReadError) return -1;
    // Running out of file is no failure: the problems handed over so far still count.
    if (state == ZolmarSlotState::kMissing) break;
    if (state == ZolmarSlotState::kEmpty) continue;
    // `problem` lives only for this pass of the loop, so `take` must copy whatever it wants to
    // keep.
    take(problem, slot);
    ++problems;
  }
  return problems;
}

ZolmarSlotState ReadNextZolmarSlot(File& file, ZolmarProblem& problem) {
  std::uint8_t status[kZolmarStatusSize];
  const long got = file.Read(status, kZolmarStatusSize);
  if (got < 0) return ZolmarSlotState::kReadError;
  if (got < kZolmarStatusSize) return ZolmarSlotState::kMissing;
  // Stored before the cells are read, so a slot cut short still leaves its status word in
  // `problem`.
  problem.status = ZolmarStatusWord(status);
  // An empty slot has no cell bytes, so the file already stands at the next slot; the cells in
  // `problem` keep what they held before.
  if (problem.status == ZOL_STATUS_EMPTY) return ZolmarSlotState::kEmpty;
  const long cells = file.Read(problem.cells.data(), kZolmarCells);
  if (cells < 0) return ZolmarSlotState::kReadError;
  if (cells < kZolmarCells) return ZolmarSlotState::kMissing;
  return ZolmarSlotState::kProblem;
}

bool ReadZolmarSlot(File& file, int n, ZolmarProblem& problem) {
  return ExamineZolmarSlot(file, n, problem) == ZolmarSlotState::kProblem;
}

Status CreateEmptyZolmarFile(const RunContext& context, const std::string& path,
                             bool reportFailures) {
  // The status word in little-endian order, low byte first, as ZolmarStatusWord reads it.
  static constexpr std::uint8_t kEmptySlot[kZolmarStatusSize] = {ZOL_STATUS_EMPTY, 0};
  // ZOLMAR has no E03: a failed slot is shown as a failed header.
  return CreateEmptyCollection(context, path, reportFailures,
                               {kZolmarHeader, kZolmarSlots, kEmptySlot, CreateFailure::kHeader});
}

bool IsZolmarVersion2File(FileSystem& files, const std::string& path) {
  return FileBeginsWith(files, path, kZolmarHeader);
}

std::string DescribeZolmarSlot(File& file, int n) {
  // Starts out as ZOL_STATUS_EMPTY, so any other status after a failed examination proves that the
  // status word was read and the cells were not. A read or seek error gets no wording of its own.
  ZolmarProblem problem;
  const ZolmarSlotState state = ExamineZolmarSlot(file, n, problem);
  if (state == ZolmarSlotState::kEmpty) return "empty";
  const std::string status = "(status " + std::to_string(problem.status) + ")";
  if (state == ZolmarSlotState::kProblem) return "problem " + status;
  // A status word that was read but whose cells were not.
  if (problem.status != ZOL_STATUS_EMPTY) return "cut short " + status;
  return "missing";
}

}  // namespace zeb
