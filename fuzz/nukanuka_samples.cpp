/*
 * Builds one fixed sample collection and turns collections into text by running the real writer
 * over all their slots, so seed texts follow whatever format the writer uses.
 */
#include "nukanuka_samples.h"

#include "nukanuka/nukanuka_file.h"
#include "nukanuka/nukanuka_writer.h"
#include "seed_inputs.h"

namespace zeb::fuzz {

Bytes SampleNukaNukaCollection() {
  Bytes file(kNukaNukaHeader.begin(), kNukaNukaHeader.end());
  int records = 0;
  auto record = [&](int width, int height, const Bytes& cells) {
    // The two-byte presence word goes in low byte first; width and height get one byte each.
    file.insert(file.end(), {1, 0, static_cast<std::uint8_t>(width), static_cast<std::uint8_t>(height)});
    file.insert(file.end(), cells.begin(), cells.end());
    ++records;
  };
  auto empty = [&] {
    file.insert(file.end(), 4, 0);
    ++records;
  };
  record(4, 2, {1, 200, 100, 0, 15, 150, 0, 72});
  empty();
  Bytes everyValue;
  for (int v = 0; v < 100; ++v) everyValue.push_back(static_cast<std::uint8_t>(v));
  for (int v : {100, 150, 200, 250, 255}) everyValue[static_cast<std::size_t>(v % 100)] = static_cast<std::uint8_t>(v);
  record(100, 1, everyValue);
  Bytes wide;
  // 37 is odd, so the first 256 cells take each byte value exactly once; the last 44 start the
  // cycle again.
  for (int i = 0; i < 300; ++i) wide.push_back(static_cast<std::uint8_t>(i * 37 % 256));
  record(100, 3, wide);
  record(1, 1, {9});
  while (records < kNukaNukaSlots) empty();
  return file;
}

Bytes NukaNukaTextOf(const Bytes& collection, unsigned flags) {
  return TextOfSlots(collection, kNukaNukaSlots, [flags](TextSink& sink, File& file, int slot) {
    WriteNukaNukaSlot(sink, file, slot, flags);
  });
}

}  // namespace zeb::fuzz
