// The upgrade of an old fixed-slot collection to the version-2 layout, through
// the work file (collection_runs.h).

#include "collection/collection_runs.h"
#include "nukanuka/nukanuka_file.h"
#include "nukanuka/nukanuka_description.h"

namespace zeb {
namespace {

// How the copy of one old slot ended.
enum class SlotCopy { kCopied, kOldDataEnded, kFailed };

// Whether a record of the old layout can be `width` x `height` cells.
bool OldRecordFits(int width, int height) {
  return width <= kNukaNukaMaxWidth && width * height <= kNukaNukaMaxWidth * kNukaNukaMaxWidth;
}

SlotCopy CopyOldSlot(File& old, File& work, int slot) {
  if (old.Seek(FileOffset{slot} * kOldNukaNukaSlotSize, SeekOrigin::kStart) < 0)
    return SlotCopy::kFailed;
  std::uint8_t header[kNukaNukaRecordHeaderSize];
  const long got = old.Read(header, kNukaNukaRecordHeaderSize);
  if (got < 0) return SlotCopy::kFailed;
  if (got < kNukaNukaRecordHeaderSize) return SlotCopy::kOldDataEnded;

  const int width = header[2];
  const int height = header[3];
  // Such a slot cannot come from the old layout; an empty record keeps the
  // slots after it where they belong.
  if (!OldRecordFits(width, height)) {
    const std::uint8_t emptyRecord[kNukaNukaRecordHeaderSize] = {};
    return WriteAll(work, emptyRecord, kNukaNukaRecordHeaderSize) ? SlotCopy::kCopied : SlotCopy::kFailed;
  }
  if (!WriteAll(work, header, kNukaNukaRecordHeaderSize)) return SlotCopy::kFailed;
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

}  // namespace

bool CopyOldNukaNukaSlots(File& old, File& work) {
  for (int slot = 0; slot < kNukaNukaSlots; ++slot) {
    const SlotCopy copy = CopyOldSlot(old, work, slot);
    if (copy == SlotCopy::kFailed) return false;
    if (copy == SlotCopy::kOldDataEnded) break;
  }
  return true;
}

bool OldNukaNukaFirstRecordFits(std::span<const std::uint8_t> file) {
  return OldRecordFits(file[2], file[3]);
}

RunResult UpgradeNukaNukaFile(const RunContext& context, const std::string& settingsPath,
                              const std::string& collectionPath) {
  return UpgradeThroughWorkFile(context, NukaNukaDescription(), settingsPath, collectionPath);
}

}  // namespace zeb
