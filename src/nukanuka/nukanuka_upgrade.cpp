// The upgrade of an old fixed-slot collection to the version-2 layout. The new
// file is built completely in the work file while the collection is only read,
// and installed over the collection in one step at the end, so that no failure
// or interruption can lose the old data.

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "nukanuka/nukanuka_file.h"
#include "platform/file_system.h"
#include "platform/nothing_at_path.h"
#include "platform/paths.h"

namespace zeb {
namespace {

constexpr long kRecordHeaderSize = 4;

// A collection that is itself named like the work file would be emptied by
// creating the work file.
bool IsSameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  return std::filesystem::equivalent(a, b, error);
}

// How the copy of one old slot ended.
enum class SlotCopy { kCopied, kOldDataEnded, kFailed };

bool WriteAll(File& file, const void* bytes, long count) {
  return file.Write(bytes, count) == count;
}

SlotCopy CopyOldSlot(File& old, File& work, int slot) {
  if (old.Seek(FileOffset{slot} * kOldNukaNukaSlotSize, SeekOrigin::kStart) < 0)
    return SlotCopy::kFailed;
  std::uint8_t header[kRecordHeaderSize];
  const long got = old.Read(header, kRecordHeaderSize);
  if (got < 0) return SlotCopy::kFailed;
  if (got < kRecordHeaderSize) return SlotCopy::kOldDataEnded;

  const int width = header[2];
  const int height = header[3];
  // Such a slot cannot come from the old layout; an empty record keeps the
  // slots after it where they belong.
  if (width > kNukaNukaMaxWidth || width * height > kNukaNukaMaxWidth * kNukaNukaMaxWidth) {
    const std::uint8_t emptyRecord[kRecordHeaderSize] = {};
    return WriteAll(work, emptyRecord, kRecordHeaderSize) ? SlotCopy::kCopied : SlotCopy::kFailed;
  }
  if (!WriteAll(work, header, kRecordHeaderSize)) return SlotCopy::kFailed;
  if (width == 0 || height == 0) return SlotCopy::kCopied;

  std::uint8_t row[kNukaNukaMaxWidth];
  for (int r = 0; r < height; ++r) {
    const long rowGot = old.Read(row, width);
    if (rowGot < 0) return SlotCopy::kFailed;
    if (rowGot < width) return SlotCopy::kOldDataEnded;
    if (!WriteAll(work, row, width)) return SlotCopy::kFailed;
  }
  return SlotCopy::kCopied;
}

// Writes the version-2 form of `old` to a new file at `workPath`, synced.
// false on any failure; the work file may then hold a partial copy.
bool BuildUpgradedFile(File& old, const std::string& workPath) {
  std::unique_ptr<File> work = OpenFile(workPath, OpenMode::kCreate);
  if (!work) return false;
  if (!WriteAll(*work, kNukaNukaHeader.data(), kNukaNukaHeader.size())) return false;
  for (int slot = 0; slot < kNukaNukaSlots; ++slot) {
    const SlotCopy copy = CopyOldSlot(old, *work, slot);
    if (copy == SlotCopy::kFailed) return false;
    if (copy == SlotCopy::kOldDataEnded) break;
  }
  return work->Sync();
}

}  // namespace

void UpgradeNukaNukaFile(const std::string& settingsPath, const std::string& collectionPath) {
  std::unique_ptr<File> old = OpenFile(collectionPath, OpenMode::kRead);
  if (!old) {
    if (NothingAtPath(collectionPath)) CreateEmptyNukaNukaFile(collectionPath, true);
    return;
  }
  std::uint8_t head[kNukaNukaHeader.size()];
  if (old->Read(head, sizeof head) != static_cast<long>(sizeof head)) return;
  if (std::equal(kNukaNukaHeader.begin(), kNukaNukaHeader.end(), head)) return;

  // The work file never holds the only copy of anything, so a stale one left
  // by an interrupted upgrade can go.
  const std::string workPath = SiblingPath(settingsPath, kNukaNukaWorkFileName);
  if (IsSameFile(workPath, collectionPath)) return;
  if (FileExists(workPath)) RemoveFile(workPath);

  const bool built = BuildUpgradedFile(*old, workPath);
  old.reset();
  if (!built || !ReplaceFile(workPath, collectionPath)) RemoveFile(workPath);
}

}  // namespace zeb
