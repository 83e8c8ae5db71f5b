#pragma once
// The NukaNuka collection file: the version-2 layout, positioning on a slot, an
// empty collection, and the upgrade of the old fixed-slot layout.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "collection/run_result.h"
#include "nukanuka/nukanuka_problem.h"
#include "platform/file.h"
#include "settings/run_context.h"

namespace zeb {

// "nuka2" and eleven zero bytes.
inline constexpr std::array<std::uint8_t, 16> kNukaNukaHeader = {'n', 'u', 'k', 'a', '2'};
inline constexpr long kOldNukaNukaSlotSize = 10004;
inline constexpr const char* kNukaNukaWorkFileName = "zebnuka.wk";
// No reader goes past the 50th record, and no record is longer than its
// header and 255 x 255 cells.
inline constexpr long kNukaNukaMaxFileSize =
    16 + kNukaNukaSlots * (kNukaNukaRecordHeaderSize + 255 * 255);

// Positions `file` on the record header of slot n (0-50). false for n > 50, a
// failed seek or a record header cut short.
bool SeekNukaNukaSlot(File& file, int n);

// Reads the 4-byte record header of slot n: true with `problem`'s presence,
// width and height filled (cells left empty) when it could be read whole.
bool ReadNukaNukaRecordHeader(File& file, int n, NukaNukaProblem& problem);

// Hands every problem of the version-2 collection `file` to `take` with its
// slot, record after record from the first. A record without cells, wider
// than a row may be, or whose presence word is 0 holds no problem; a record
// cut short by the end of the file ends the collection there. Returns how
// many problems it handed over, or -1 when reading failed (file.error() says
// why).
int ForEachNukaNukaProblem(File& file, const std::function<void(const NukaNukaProblem&, int slot)>& take);

// Replaces whatever is at `path` with a version-2 collection of 50 empty
// records. ok, or the cause; with `reportFailures`, a failure also shows E01,
// E02 or E03.
Status CreateEmptyNukaNukaFile(const RunContext& context, const std::string& path,
                               bool reportFailures);

// Copies the old slots of `old` to `work`, each cut to its record. false when
// a read or write failed.
bool CopyOldNukaNukaSlots(File& old, File& work);

// An old file's first slot holds a record that fits its slot; later slots
// that do not fit become empty records.
bool OldNukaNukaFirstRecordFits(std::span<const std::uint8_t> file);

// As UpgradeZolmarFile, for the old layout of 50 slots of 10004 bytes.
RunResult UpgradeNukaNukaFile(const RunContext& context, const std::string& settingsPath,
                              const std::string& collectionPath);

// True when the file at `path` begins with the version-2 header.
bool IsNukaNukaVersion2File(FileSystem& files, const std::string& path);

// The line that `zebconv list` shows for slot n: "empty", "problem W x H" (with
// a note when the writer skips it) or "missing".
std::string DescribeNukaNukaSlot(File& file, int n);

}  // namespace zeb
