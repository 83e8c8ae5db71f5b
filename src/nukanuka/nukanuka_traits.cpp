/*
 * Converts NukaNuka problems to and from the records of a version-2 collection: four header bytes
 * (presence with its low byte first, width, height), then one byte per cell. Records vary in
 * length, so PlacesOf walks them from the file header, and ProblemAt relies on the places it
 * found.
 */
#include "nukanuka/nukanuka_traits.h"

namespace zeb {

// The cells must number width x height, because readers derive the record's length from the header
// alone.
bool ProblemTraits<NukaNukaProblem>::WriteRecord(File& file, const NukaNukaProblem& problem) {
  const std::uint8_t header[kNukaNukaRecordHeaderSize] = {static_cast<std::uint8_t>(problem.presence & 0xff),
                                                          static_cast<std::uint8_t>(problem.presence >> 8),
                                                          problem.width, problem.height};
  return WriteAll(file, header, kNukaNukaRecordHeaderSize) &&
         WriteAll(file, problem.cells.data(), static_cast<long>(problem.cells.size()));
}

// An empty record is just a zeroed header, so three of them take 12 bytes.
bool ProblemTraits<NukaNukaProblem>::WriteEmptyRecords(File& file, int count) {
  const std::vector<std::uint8_t> empty(static_cast<std::size_t>(count) * kNukaNukaRecordHeaderSize, 0);
  return WriteAll(file, empty.data(), static_cast<long>(empty.size()));
}

std::vector<ProblemPlace> ProblemTraits<NukaNukaProblem>::PlacesOf(const std::vector<std::uint8_t>& bytes) {
  std::vector<ProblemPlace> places;
  std::size_t at = kNukaNukaHeader.size();
  for (int slot = 0; slot < kNukaNukaSlots; ++slot) {
    const std::size_t length = RecordLength(bytes, at);
    if (length == 0) break;  // the file ends inside the record
    const int presence = bytes[at] | bytes[at + 1] << 8;
    const int width = bytes[at + 2];
    // A length above the header's means neither side is zero. Skipped records still advance the
    // position and keep their slot number.
    if (presence != 0 && length > kNukaNukaRecordHeaderSize && width <= kNukaNukaMaxWidth)
      places.push_back({slot, at + kNukaNukaRecordHeaderSize});
    at += length;
  }
  return places;
}

// Checks no bounds: the place must come from the same bytes. Width and height are the two bytes
// just before the cells.
NukaNukaProblem ProblemTraits<NukaNukaProblem>::ProblemAt(const std::vector<std::uint8_t>& bytes,
                                                          const ProblemPlace& place) {
  NukaNukaProblem problem;
  problem.presence = 1;
  problem.width = bytes[place.cells - 2];
  problem.height = bytes[place.cells - 1];
  const std::size_t count = static_cast<std::size_t>(problem.width) * problem.height;
  problem.cells.assign(bytes.begin() + static_cast<long>(place.cells),
                       bytes.begin() + static_cast<long>(place.cells + count));
  return problem;
}

// Returns 0 when the record runs past the end; a 10x6 record gives 4 + 60 = 64.
std::size_t ProblemTraits<NukaNukaProblem>::RecordLength(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  if (at + kNukaNukaRecordHeaderSize > bytes.size()) return 0;
  const std::size_t length = kNukaNukaRecordHeaderSize + static_cast<std::size_t>(bytes[at + 2]) * bytes[at + 3];
  return at + length <= bytes.size() ? length : 0;
}

std::vector<std::uint8_t> ProblemTraits<NukaNukaProblem>::StoredRecord(const NukaNukaProblem& problem) {
  NukaNukaProblem stored = problem;
  stored.presence = 1;
  // Going through WriteRecord keeps these bytes identical to those in a file.
  MemoryFile record;
  WriteRecord(record, stored);
  return record.bytes();
}

std::vector<std::uint8_t> ProblemTraits<NukaNukaProblem>::EmptyRecord() {
  MemoryFile record;
  WriteEmptyRecords(record, 1);
  return record.bytes();
}

SlotFit ProblemTraits<NukaNukaProblem>::FitOf(const NukaNukaProblem& problem) {
  // Tested first, so a grid too wide but without rows counts as having no cells.
  if (problem.width == 0 || problem.height == 0) return {SlotFit::Misfit::kNoCells};
  if (problem.width > kNukaNukaMaxWidth) return {SlotFit::Misfit::kTooWide, problem.width, kNukaNukaMaxWidth};
  return {};
}

NukaNukaProblem ProblemTraits<NukaNukaProblem>::FromGrid(const GridProblem& grid) {
  // The casts keep only the low eight bits, so neither side may exceed 255.
  return {1, static_cast<std::uint8_t>(grid.width), static_cast<std::uint8_t>(grid.height), grid.cells};
}

}  // namespace zeb
