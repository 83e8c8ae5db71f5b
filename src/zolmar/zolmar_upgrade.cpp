// The upgrade of an old 47-byte-record collection to the version-2 layout,
// through the work file (collection_runs.h).

#include <algorithm>

#include "collection/collection_runs.h"
#include "zolmar/zolmar_file.h"
#include "zolmar/zolmar_description.h"

namespace zeb {
namespace {

constexpr int kPackedGroupSize = 5;

// How the copy of one old record ended.
enum class RecordCopy { kCopied, kOldDataEnded, kFailed };

RecordCopy CopyOldRecord(File& old, File& work) {
  std::uint8_t record[kOldZolmarRecordSize];
  const long got = old.Read(record, kOldZolmarRecordSize);
  if (got < 0) return RecordCopy::kFailed;
  if (got < kOldZolmarRecordSize) return RecordCopy::kOldDataEnded;

  std::uint8_t slot[kZolmarStatusSize + kZolmarCells];
  std::copy_n(record, kZolmarStatusSize, slot);
  long size = kZolmarStatusSize;
  if (ZolmarStatusWord(record) != ZOL_STATUS_EMPTY) {
    UnpackOldZolmarCells(record, slot + kZolmarStatusSize);
    size += kZolmarCells;
  }
  return work.Write(slot, size) == size ? RecordCopy::kCopied : RecordCopy::kFailed;
}

}  // namespace

bool CopyOldZolmarRecords(File& old, File& work) {
  for (int record = 0; record < kZolmarSlots; ++record) {
    const RecordCopy copy = CopyOldRecord(old, work);
    if (copy == RecordCopy::kFailed) return false;
    if (copy == RecordCopy::kOldDataEnded) break;
  }
  return true;
}

void UnpackOldZolmarCells(const std::uint8_t* record, std::uint8_t* cells) {
  const std::uint8_t* packed = record + kZolmarStatusSize;
  int cell = 0;
  for (int k = 0; k < kOldZolmarRecordSize - kZolmarStatusSize; ++k) {
    cells[cell++] = packed[k] >> 4;
    // The fifth byte of each row's group holds only the row's ninth cell.
    if ((k + 1) % kPackedGroupSize != 0) cells[cell++] = packed[k] & 0x0F;
  }
}

RunResult UpgradeZolmarFile(const RunContext& context, const std::string& settingsPath,
                            const std::string& collectionPath) {
  return UpgradeThroughWorkFile(context, ZolmarDescription(), settingsPath, collectionPath);
}

}  // namespace zeb
