/*
 * Builds the byte image of a collection with one fixed problem in its first slot. The image is the
 * header, the sample's status word and cells, then a bare status word for each remaining slot.
 * Both accessors return references to function-local statics, built on first use.
 */
#include "zolmar/zolmar_sample.h"

#include "zolmar/zolmar_file.h"

namespace zeb {
namespace {

// Any status but ZOL_STATUS_EMPTY marks a slot that holds a problem.
constexpr std::uint16_t kSampleZolmarStatus = 1;

// Stores the low byte first: status 1 becomes 01 00.
void AppendWord(std::vector<std::uint8_t>& bytes, std::uint16_t word) {
  bytes.push_back(static_cast<std::uint8_t>(word & 0xFF));
  bytes.push_back(static_cast<std::uint8_t>(word >> 8));
}

std::vector<std::uint8_t> BuildZolmarCollection() {
  const ZolmarProblem& sample = SampleZolmarProblem();
  std::vector<std::uint8_t> bytes(kZolmarHeader.begin(), kZolmarHeader.end());
  AppendWord(bytes, sample.status);
  bytes.insert(bytes.end(), sample.cells.begin(), sample.cells.end());
  // Starts at 1 because slot 0 is already written; an empty slot has no cell bytes after its
  // status word.
  for (int slot = 1; slot < kZolmarSlots; ++slot) AppendWord(bytes, ZOL_STATUS_EMPTY);
  return bytes;
}

}  // namespace

const ZolmarProblem& SampleZolmarProblem() {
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

const std::vector<std::uint8_t>& ZolmarSampleCollection() {
  static const std::vector<std::uint8_t> collection = BuildZolmarCollection();
  return collection;
}

}  // namespace zeb
