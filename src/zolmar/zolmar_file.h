#pragma once
// The ZOLMAR collection file: the version-2 layout, positioning on a slot, an
// empty collection, and the upgrade of the old 47-byte-record layout.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "collection/run_result.h"
#include "platform/file.h"
#include "settings/run_context.h"
#include "zolmar/zolmar_problem.h"

namespace zeb {

// "zolmar2" and nine zero bytes.
inline constexpr std::array<std::uint8_t, 16> kZolmarHeader = {'z', 'o', 'l', 'm', 'a', 'r', '2'};
inline constexpr int kOldZolmarRecordSize = 47;
inline constexpr const char* kZolmarWorkFileName = "zebzol.wk";
inline constexpr int kZolmarStatusSize = 2;
// No slot lies past this offset: the header and 100 occupied slots.
inline constexpr long kZolmarMaxFileSize = 16 + kZolmarSlots * (kZolmarStatusSize + kZolmarCells);

// The status word that starts a slot, from its two little-endian bytes.
constexpr std::uint16_t ZolmarStatusWord(const std::uint8_t* bytes) {
  return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

// Positions `file` at the first byte of slot n's status word by walking slots
// 0 to n-1. false when a seek fails or a status word is cut short.
bool SeekZolmarSlot(File& file, int n);

// What reading one slot found.
enum class ZolmarSlotState {
  kProblem,    // the slot holds a problem, all 81 cells read
  kEmpty,      // status 8
  kMissing,    // the file ends before the slot or inside it
  kReadError,  // a read or seek failed
};

// Reads slot n into `problem` and tells what it found; a read error is told
// apart from a file that merely ends early.
ZolmarSlotState ExamineZolmarSlot(File& file, int n, ZolmarProblem& problem);

// Reads the slot that starts at the file's current position into `problem`,
// leaving the file at the start of the next slot; for reading slots in order
// without walking from the first one each time.
ZolmarSlotState ReadNextZolmarSlot(File& file, ZolmarProblem& problem);

// Hands every problem of the version-2 collection `file` to `take` with its
// slot, slot after slot from the first: a slot that ends the file early ends
// it for every later slot too, as walking to each of them would find. Returns
// how many problems it handed over, or -1 when reading failed (file.error()
// says why).
int ForEachZolmarProblem(File& file, const std::function<void(const ZolmarProblem&, int slot)>& take);

// Reads slot n: true with `problem` filled when the slot holds a problem whose
// 81 cells are all there; false for an empty, missing or cut-short slot.
bool ReadZolmarSlot(File& file, int n, ZolmarProblem& problem);

// Replaces whatever is at `path` with a version-2 collection of 100 empty
// slots. ok, or the cause; with `reportFailures`, a failure also shows E01 or E02.
Status CreateEmptyZolmarFile(const RunContext& context, const std::string& path,
                             bool reportFailures);

// Brings the collection at `collectionPath` to the version-2 layout: a missing
// file becomes an empty collection; an old-layout file is rebuilt in the work
// file beside the settings file and installed over the collection only once
// complete. A file shorter than 16 bytes, or one already in version 2, is left
// alone; one that cannot be in the old layout (larger than 4700 bytes, text)
// is refused. Any failure leaves the collection exactly as it was; the result
// says why.
RunResult UpgradeZolmarFile(const RunContext& context, const std::string& settingsPath,
                            const std::string& collectionPath);

// Copies at most 100 whole old records of `old` to `work`, unpacked. false
// when a read or write failed.
bool CopyOldZolmarRecords(File& old, File& work);

// Unpacks one 47-byte old record's 45 packed bytes into 81 cells.
void UnpackOldZolmarCells(const std::uint8_t* record, std::uint8_t* cells);

// True when the file at `path` begins with the version-2 header.
bool IsZolmarVersion2File(FileSystem& files, const std::string& path);

// The line that `zebconv list` shows for slot n: "empty", "problem (status S)",
// "cut short (status S)" or "missing".
std::string DescribeZolmarSlot(File& file, int n);

}  // namespace zeb
