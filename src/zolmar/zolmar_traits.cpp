/*
 * Converts between ZOLMAR problems and the variable-length records of a version-2 collection. A
 * record is a two-byte status, low byte first, followed by the cells unless the status marks the
 * slot empty. Since lengths differ, a slot's offset is found only by walking from the header,
 * which PlacesOf does through RecordLength; ProblemAt then copies the cells at a place found that
 * way.
 */
#include "zolmar/zolmar_traits.h"

#include <algorithm>
#include <array>

#include "zolmar/zolmar_grid_problems.h"

namespace zeb {

// The cells are written whatever the status, so it must not be ZOL_STATUS_EMPTY: RecordLength
// would step over two bytes only and take the cells for later slots.
bool ProblemTraits<ZolmarProblem>::WriteRecord(File& file, const ZolmarProblem& problem) {
  std::uint8_t slot[kZolmarStatusSize + kZolmarCells];
  slot[0] = static_cast<std::uint8_t>(problem.status & 0xff);
  slot[1] = static_cast<std::uint8_t>(problem.status >> 8);
  std::copy(problem.cells.begin(), problem.cells.end(), slot + kZolmarStatusSize);
  return WriteAll(file, slot, sizeof slot);
}

bool ProblemTraits<ZolmarProblem>::WriteEmptyRecords(File& file, int count) {
  std::vector<std::uint8_t> empty;
  for (int i = 0; i < count; ++i) {
    empty.push_back(ZOL_STATUS_EMPTY);
    empty.push_back(0);
  }
  return WriteAll(file, empty.data(), static_cast<long>(empty.size()));
}

std::vector<ProblemPlace> ProblemTraits<ZolmarProblem>::PlacesOf(const std::vector<std::uint8_t>& bytes) {
  std::vector<ProblemPlace> places;
  std::size_t at = kZolmarHeader.size();
  for (int slot = 0; slot < kZolmarSlots; ++slot) {
    // With the 16-byte header, an empty slot 0 puts slot 1 at 18; if that holds a problem, its
    // cells start at 20 and slot 2 at 101.
    const std::size_t length = RecordLength(bytes, at);
    if (length == 0) break;  // the file ends inside the record
    if (length > kZolmarStatusSize) places.push_back({slot, at + kZolmarStatusSize});
    at += length;
  }
  return places;
}

// The place must come from PlacesOf on the same bytes, as no bounds are checked here. The stored
// status is not read.
ZolmarProblem ProblemTraits<ZolmarProblem>::ProblemAt(const std::vector<std::uint8_t>& bytes,
                                                      const ProblemPlace& place) {
  ZolmarProblem problem;
  std::copy_n(bytes.begin() + static_cast<long>(place.cells), kZolmarCells, problem.cells.begin());
  return problem;
}

ZolmarProblem ProblemTraits<ZolmarProblem>::FromGrid(const GridProblem& grid) {
  ZolmarProblem clues;
  clues.status = ZOL_STATUS_FROM_TEXT;
  // Never past the board, whatever the grid holds.
  std::copy_n(grid.cells.begin(), std::min(grid.cells.size(), clues.cells.size()), clues.cells.begin());
  return clues;
}

// Returns 0 when the status or the cells would run past the end, so a walker must stop there or it
// would never advance.
std::size_t ProblemTraits<ZolmarProblem>::RecordLength(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  if (at + kZolmarStatusSize > bytes.size()) return 0;
  const int status = bytes[at] | bytes[at + 1] << 8;
  const std::size_t length = status == ZOL_STATUS_EMPTY ? kZolmarStatusSize : kZolmarStatusSize + kZolmarCells;
  return at + length <= bytes.size() ? length : 0;
}

std::vector<std::uint8_t> ProblemTraits<ZolmarProblem>::StoredRecord(const ZolmarProblem& problem) {
  ZolmarProblem stored = problem;
  // With the status fixed, problems with equal cells give identical bytes.
  stored.status = ZOL_STATUS_FROM_TEXT;
  MemoryFile record;
  WriteRecord(record, stored);
  return record.bytes();
}

std::vector<std::uint8_t> ProblemTraits<ZolmarProblem>::EmptyRecord() {
  MemoryFile record;
  WriteEmptyRecords(record, 1);
  return record.bytes();
}

void ProblemTraits<ZolmarProblem>::AsGivens(ZolmarProblem& problem) {
  // ZolmarDigit of every cell value, looked up: a call and a branch per cell
  // (given or solved, in no pattern) were 6 % of a `solve --text`.
  static const std::array<std::uint8_t, 256> kDigit = [] {
    std::array<std::uint8_t, 256> digit{};
    for (int v = 0; v < 256; ++v) digit[v] = static_cast<std::uint8_t>(ZolmarDigit(static_cast<std::uint8_t>(v)));
    return digit;
  }();
  for (std::uint8_t& cell : problem.cells) cell = kDigit[cell];
}

}  // namespace zeb
