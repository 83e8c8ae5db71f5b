/*
 * Keeps one fixed problem per kind and serialises it into the bytes of a whole collection: the
 * kind's header, the sample's record in slot 0, then a short empty record for each further slot.
 * The first call of SampleCollection builds both collections, whichever kind is asked for; later
 * calls return references to the same vectors. The builders and outside callers read the same
 * problem objects, so the two views of a sample agree.
 */
#include "preview/preview_sample.h"

#include "nukanuka/nukanuka_file.h"
#include "zolmar/zolmar_file.h"

namespace zeb {
namespace {

// Any status but ZOL_STATUS_EMPTY marks a slot that holds a problem.
constexpr std::uint16_t kSampleZolmarStatus = 1;
constexpr std::uint16_t kSampleNukaNukaPresence = 1;

// Writes the low byte first whatever the byte order of the host: 0x0124 becomes 0x24, 0x01.
void AppendWord(std::vector<std::uint8_t>& bytes, std::uint16_t word) {
  bytes.push_back(static_cast<std::uint8_t>(word & 0xFF));
  bytes.push_back(static_cast<std::uint8_t>(word >> 8));
}

std::vector<std::uint8_t> BuildZolmarCollection() {
  const ZolmarProblem& sample = SampleZolmarProblem();
  std::vector<std::uint8_t> bytes(kZolmarHeader.begin(), kZolmarHeader.end());
  AppendWord(bytes, sample.status);
  bytes.insert(bytes.end(), sample.cells.begin(), sample.cells.end());
  // Records vary in length: an empty slot is its status word alone, without cells. Counting starts
  // at 1 because slot 0 is already written.
  for (int slot = 1; slot < kZolmarSlots; ++slot) AppendWord(bytes, ZOL_STATUS_EMPTY);
  return bytes;
}

std::vector<std::uint8_t> BuildNukaNukaCollection() {
  const NukaNukaProblem& sample = SampleNukaNukaProblem();
  std::vector<std::uint8_t> bytes(kNukaNukaHeader.begin(), kNukaNukaHeader.end());
  // The order of these appends is the record's layout: presence word, width, height, then the
  // cells.
  AppendWord(bytes, sample.presence);
  bytes.push_back(sample.width);
  bytes.push_back(sample.height);
  bytes.insert(bytes.end(), sample.cells.begin(), sample.cells.end());
  // Empty records: presence, width and height all 0.
  bytes.insert(bytes.end(), kNukaNukaRecordHeaderSize * (kNukaNukaSlots - 1), 0);
  return bytes;
}

}  // namespace

const ZolmarProblem& SampleZolmarProblem() {
  // Built on first use, so the builder gets a finished object even though it runs while another
  // static is being initialised.
  static const ZolmarProblem sample{
      kSampleZolmarStatus,
      {
          3,  11, 2,  5,  0,  4,  7,  18, 6,   //
          19, 7,  0,  0,  6,  18, 13, 2,  0,   //
          8,  26, 5,  7,  12, 3,  9,  21, 4,   //
          6,  18, 3,  14, 7,  12, 1,  15, 9,   //
          11, 2,  19, 3,  28, 5,  26, 4,  17,  //
          4,  0,  7,  0,  1,  0,  8,  23, 2,   //
          2,  0,  6,  8,  15, 1,  4,  17, 3,   //
          15, 3,  0,  0,  4,  0,  12, 9,  0,   //
          7,  24, 1,  2,  23, 9,  5,  0,  8,   //
      }};
  return sample;
}

const NukaNukaProblem& SampleNukaNukaProblem() {
  constexpr std::uint8_t W = NUK_CELL_WALL;
  constexpr std::uint8_t V = NUK_CELL_WALL2;
  constexpr std::uint8_t D = NUK_CELL_DOT;
  // The width of 10 and height of 6 must agree with the cells, which are listed as six rows of
  // ten.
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

const std::vector<std::uint8_t>& SampleCollection(PuzzleKind kind) {
  static const std::vector<std::uint8_t> zolmar = BuildZolmarCollection();
  static const std::vector<std::uint8_t> nukanuka = BuildNukaNukaCollection();
  return kind == kKindZolmar ? zolmar : nukanuka;
}

}  // namespace zeb
