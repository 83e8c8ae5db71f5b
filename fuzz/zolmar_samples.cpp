/*
 * Makes the seed collections by arithmetic alone, so each call gives the same bytes, and turns a
 * collection into text by running the slot writer over its slots.
 */
#include "zolmar_samples.h"

#include "seed_inputs.h"
#include "zolmar/zolmar_file.h"
#include "zolmar/zolmar_writer.h"

namespace zeb::fuzz {
namespace {

// Low byte first: 0x1234 is stored as 34 12.
void AddStatus(Bytes& file, std::uint16_t status) {
  file.push_back(static_cast<std::uint8_t>(status));
  file.push_back(static_cast<std::uint8_t>(status >> 8));
}

}  // namespace

Bytes SampleZolmarCollection() {
  Bytes file(kZolmarHeader.begin(), kZolmarHeader.end());
  for (int slot = 0; slot < kZolmarSlots; ++slot) {
    if (slot % 3 != 0) {
      AddStatus(file, ZOL_STATUS_EMPTY);
      continue;
    }
    AddStatus(file, slot == 9 ? 0x1234 : ZOL_STATUS_FROM_TEXT);
    static constexpr std::uint8_t kValues[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                                               16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 28, 29};
    // 7 and the 29 values share no factor, so the 81 cells of a slot run through them all; the
    // slot number only shifts the start.
    for (int i = 0; i < kZolmarCells; ++i)
      file.push_back(kValues[(i * 7 + slot) % (sizeof kValues)]);
  }
  return file;
}

Bytes SampleOldZolmarFile() {
  Bytes file;
  for (int record = 0; record < kZolmarSlots; ++record) {
    AddStatus(file, record % 4 == 1 ? ZOL_STATUS_EMPTY : ZOL_STATUS_FROM_TEXT);
    // Two status bytes and nine groups of five make the 47-byte record; sums over 255 wrap, as
    // 0x9f + 99 + 8 becomes 10.
    for (int group = 0; group < 9; ++group) {
      for (std::uint8_t b : {0x12, 0x34, 0x56, 0x78, 0x9f})
        file.push_back(static_cast<std::uint8_t>(b + record + group));
    }
  }
  return file;
}

Bytes ZolmarTextOf(const Bytes& collection, unsigned flags) {
  return TextOfSlots(collection, kZolmarSlots, [flags](TextSink& sink, File& file, int slot) {
    WriteZolmarSlot(sink, file, slot, flags);
  });
}

}  // namespace zeb::fuzz
