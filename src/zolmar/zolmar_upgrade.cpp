// The upgrade of an old 47-byte-record collection to the version-2 layout. The
// new file is built completely in the work file while the collection is only
// read, and installed over the collection in one step at the end, so that no
// failure or interruption can lose the old data, and the work file never holds
// the only copy of anything.

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/file_system.h"
#include "platform/nothing_at_path.h"
#include "platform/paths.h"
#include "zolmar/zolmar_file.h"

namespace zeb {
namespace {

constexpr int kPackedGroupSize = 5;

// A collection that is itself named like the work file would be emptied by
// creating the work file.
bool IsSameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  return std::filesystem::equivalent(a, b, error);
}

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
  if ((record[0] | record[1] << 8) != ZOL_STATUS_EMPTY) {
    UnpackOldZolmarCells(record, slot + kZolmarStatusSize);
    size += kZolmarCells;
  }
  return work.Write(slot, size) == size ? RecordCopy::kCopied : RecordCopy::kFailed;
}

// Writes the version-2 form of `old` (read from its start) to a new file at
// `workPath`, synced. false on any failure; the work file may then hold a
// partial copy.
bool BuildUpgradedFile(File& old, const std::string& workPath) {
  if (old.Seek(0, SeekOrigin::kStart) < 0) return false;
  std::unique_ptr<File> work = OpenFile(workPath, OpenMode::kCreate);
  if (!work) return false;
  const auto headerSize = static_cast<long>(kZolmarHeader.size());
  if (work->Write(kZolmarHeader.data(), headerSize) != headerSize) return false;
  for (int record = 0; record < kZolmarSlots; ++record) {
    const RecordCopy copy = CopyOldRecord(old, *work);
    if (copy == RecordCopy::kFailed) return false;
    if (copy == RecordCopy::kOldDataEnded) break;
  }
  return work->Sync();
}

}  // namespace

void UnpackOldZolmarCells(const std::uint8_t* record, std::uint8_t* cells) {
  const std::uint8_t* packed = record + kZolmarStatusSize;
  int cell = 0;
  for (int k = 0; k < kOldZolmarRecordSize - kZolmarStatusSize; ++k) {
    cells[cell++] = packed[k] >> 4;
    // The fifth byte of each row's group holds only the row's ninth cell.
    if ((k + 1) % kPackedGroupSize != 0) cells[cell++] = packed[k] & 0x0F;
  }
}

void UpgradeZolmarFile(const std::string& settingsPath, const std::string& collectionPath) {
  std::unique_ptr<File> old = OpenFile(collectionPath, OpenMode::kRead);
  if (!old) {
    // A file that exists but cannot be opened is the user's data, not a gap.
    if (NothingAtPath(collectionPath)) CreateEmptyZolmarFile(collectionPath, true);
    return;
  }
  std::uint8_t head[kZolmarHeader.size()];
  if (old->Read(head, sizeof head) != static_cast<long>(sizeof head)) return;
  if (std::equal(kZolmarHeader.begin(), kZolmarHeader.end(), head)) return;

  const std::string workPath = SiblingPath(settingsPath, kZolmarWorkFileName);
  if (IsSameFile(workPath, collectionPath)) return;
  // The work file never holds the only copy of anything, so a stale one left
  // by an interrupted upgrade can go.
  if (FileExists(workPath)) RemoveFile(workPath);

  const bool built = BuildUpgradedFile(*old, workPath);
  old.reset();
  if (!built || !ReplaceFile(workPath, collectionPath)) RemoveFile(workPath);
}

}  // namespace zeb
