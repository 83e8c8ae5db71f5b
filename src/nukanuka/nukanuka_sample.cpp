/*
 * Builds a whole version-2 collection in memory around one fixed problem. The problem is defined
 * as a struct, then laid out as bytes: file header, record header, cells, and 49 empty records.
 * Both the struct and the bytes are made on first use and kept.
 */
#include "nukanuka/nukanuka_sample.h"

#include "nukanuka/nukanuka_file.h"

namespace zeb {
namespace {

// Any presence but 0 marks a record that holds a problem.
constexpr std::uint16_t kSampleNukaNukaPresence = 1;

// Low byte first, whatever the machine's own order: presence 1 becomes 01 00.
void AppendWord(std::vector<std::uint8_t>& bytes, std::uint16_t word) {
  bytes.push_back(static_cast<std::uint8_t>(word & 0xFF));
  bytes.push_back(static_cast<std::uint8_t>(word >> 8));
}

// The result is 16 + 4 + 60 + 49 * 4 = 276 bytes.
std::vector<std::uint8_t> BuildNukaNukaCollection() {
  const NukaNukaProblem& sample = SampleNukaNukaProblem();
  std::vector<std::uint8_t> bytes(kNukaNukaHeader.begin(), kNukaNukaHeader.end());
  AppendWord(bytes, sample.presence);
  bytes.push_back(sample.width);
  bytes.push_back(sample.height);
  bytes.insert(bytes.end(), sample.cells.begin(), sample.cells.end());
  // Empty records: presence, width and height all 0.
  bytes.insert(bytes.end(), kNukaNukaRecordHeaderSize * (kNukaNukaSlots - 1), 0);
  return bytes;
}

}  // namespace

const NukaNukaProblem& SampleNukaNukaProblem() {
  constexpr std::uint8_t W = NUK_CELL_WALL;
  constexpr std::uint8_t V = NUK_CELL_WALL2;
  constexpr std::uint8_t D = NUK_CELL_DOT;
  // Nothing derives the size from the cells: width 10 and height 6 must match the 60 values, or
  // the records after it would be read from the wrong place.
  static const NukaNukaProblem sample{
      kSampleNukaNukaPresence,
      10,
      6,
      {
          W, 1, W, W, W, W, W, W, 2, 0,  //
          W, W, D, D, W, 0, 0, W, W, W,  //
          1, W, 3, W, 4, 0, W, 2, 0, W,  //
          W, W, V, W, V, W, V, W, W, W,  //
          1, W, 3, D, 0, W, D, 2, W, 1,  //
          0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  //
      }};
  return sample;
}

const std::vector<std::uint8_t>& NukaNukaSampleCollection() {
  static const std::vector<std::uint8_t> collection = BuildNukaNukaCollection();
  return collection;
}

}  // namespace zeb
