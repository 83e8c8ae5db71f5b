// Positioning on a slot, reading a record header, the empty collection and the
// version-2 test.

#include "nukanuka/nukanuka_file.h"

#include <algorithm>
#include <string_view>

#include "collection/collection_runs.h"
#include "collection/empty_collection.h"
#include "platform/file_operations.h"
#include "platform/user_services.h"

namespace zeb {
namespace {

// Slot 0 begins directly after the header bytes.
constexpr FileOffset kFirstRecordOffset = kNukaNukaHeader.size();

}  // namespace

// `n` may equal kNukaNukaSlots, which leaves the file just past the last record. Each call walks
// from the first record, so a visit to every slot is better done in one pass, as
// ForEachNukaNukaProblem does.
bool SeekNukaNukaSlot(File& file, int n) {
  if (n < 0 || n > kNukaNukaSlots) return false;
  if (file.Seek(kFirstRecordOffset, SeekOrigin::kStart) < 0) return false;
  // No index: each record's length follows from its own header, whatever its
  // presence word says.
  for (int slot = 0; slot < n; ++slot) {
    std::uint8_t header[kNukaNukaRecordHeaderSize];
    if (file.Read(header, kNukaNukaRecordHeaderSize) != kNukaNukaRecordHeaderSize) return false;
    // One byte per cell: a record of width 20 and height 15 has 300 bytes to skip.
    const FileOffset cells = FileOffset{header[2]} * header[3];
    if (cells > 0 && file.Seek(cells, SeekOrigin::kCurrent) < 0) return false;
  }
  return true;
}

bool ReadNukaNukaRecordHeader(File& file, int n, NukaNukaProblem& problem) {
  if (!SeekNukaNukaSlot(file, n)) return false;
  std::uint8_t header[kNukaNukaRecordHeaderSize];
  if (file.Read(header, kNukaNukaRecordHeaderSize) != kNukaNukaRecordHeaderSize) return false;
  // The presence word is stored low byte first: bytes 0x34 0x12 give 0x1234.
  problem.presence = static_cast<std::uint16_t>(header[0] | header[1] << 8);
  problem.width = header[2];
  problem.height = header[3];
  // Only the header is read: cells left from an earlier use are cleared, and the file stands at
  // the record's first cell.
  problem.cells.clear();
  return true;
}

// Returns how many problems went to `take`, or -1 when a seek or read fails, by which time `take`
// may already have been called. A file that ends early is no failure: the count covers the
// complete records before the end.
int ForEachNukaNukaProblem(File& file, const std::function<void(const NukaNukaProblem&, int slot)>& take) {
  if (file.Seek(kFirstRecordOffset, SeekOrigin::kStart) < 0) return -1;
  int problems = 0;
  for (int slot = 0; slot < kNukaNukaSlots; ++slot) {
    std::uint8_t header[kNukaNukaRecordHeaderSize];
    const long got = file.Read(header, kNukaNukaRecordHeaderSize);
    if (got < 0) return -1;
    if (got < kNukaNukaRecordHeaderSize) break;
    NukaNukaProblem problem;
    problem.presence = static_cast<std::uint16_t>(header[0] | header[1] << 8);
    problem.width = header[2];
    problem.height = header[3];
    const long count = long{problem.width} * problem.height;
    problem.cells.resize(static_cast<std::size_t>(count));
    const long read = count ? file.Read(problem.cells.data(), count) : 0;
    if (read < 0) return -1;
    if (read < count) break;
    // Tested only after the cells are read, because the cells of a skipped record must be passed
    // too before the next header can be read.
    if (problem.presence == 0 || count == 0 || problem.width > kNukaNukaMaxWidth) continue;
    take(problem, slot);
    ++problems;
  }
  return problems;
}

Status CreateEmptyNukaNukaFile(const RunContext& context, const std::string& path,
                               bool reportFailures) {
  // Presence, width and height are all 0, so an empty slot is a bare header with no cells after
  // it.
  static constexpr std::uint8_t kEmptyRecord[kNukaNukaRecordHeaderSize] = {};
  return CreateEmptyCollection(context, path, reportFailures,
                               {kNukaNukaHeader, kNukaNukaSlots, kEmptyRecord, CreateFailure::kRecord});
}

bool IsNukaNukaVersion2File(FileSystem& files, const std::string& path) {
  // Only the opening bytes are compared; the records after them are not looked at.
  return FileBeginsWith(files, path, kNukaNukaHeader);
}

std::string DescribeNukaNukaSlot(File& file, int n) {
  NukaNukaProblem record;
  // A slot number out of range, a file that ends too soon and a failed read all give this same
  // answer.
  if (!ReadNukaNukaRecordHeader(file, n, record)) return "missing";
  const std::string size = std::to_string(record.width) + " x " + std::to_string(record.height);
  // Presence is tested before the size, so a record of 9 x 9 with presence 0 still counts as
  // empty.
  if (record.presence == 0) return "empty";
  if (record.width > kNukaNukaMaxWidth) return "problem " + size + " (wider than 100: not written)";
  if (record.width == 0 || record.height == 0) return "problem " + size + " (no cells)";
  return "problem " + size;
}

}  // namespace zeb
