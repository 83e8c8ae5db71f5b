#pragma once
// What the NukaNuka code must produce, worked out from the file layouts and
// the round-trip rules alone, for the fuzz targets to compare against.

#include <cstdint>
#include <optional>
#include <vector>

#include "fuzz_target.h"

namespace zeb::fuzz {

// One record of a version-2 collection as the file holds it.
struct NukaNukaRecord {
  std::uint16_t presence = 0;
  int width = 0;
  int height = 0;
  Bytes cells;         // the cells present in the file: fewer than width x height when cut short
  std::size_t offset;  // of the record header
};

// The records of slots 0 to 49 whose 4-byte headers lie in `file` (after its
// 16-byte header). The walk ends at the first header cut short.
std::vector<NukaNukaRecord> WalkNukaNukaRecords(const Bytes& file);

// The version-2 file that the upgrade makes of an old-layout file of 16 bytes
// or more whose first 16 bytes are not the version-2 header.
// nullopt for a file that cannot be an old one (larger than 50 slots, text, a
// version-2 header with at most two bytes changed, a first record that does
// not fit its slot), which is left as it is.
std::optional<Bytes> ExpectedNukaNukaUpgrade(const Bytes& old);

// A slot that the writer puts down: its heading and `rows` rows (all of them
// when `complete`, else those before the first row cut short).
struct NukaNukaWrittenSlot {
  int slot = 0;
  int width = 0;
  int rows = 0;
  bool complete = false;
  const NukaNukaRecord* record = nullptr;
};

// The slots of `records` that give text: present, 1 to 100 cells wide, at
// least one row high, with the first row in the file.
std::vector<NukaNukaWrittenSlot> NukaNukaWrittenSlots(const std::vector<NukaNukaRecord>& records);

// A problem as the reader stores it.
struct NukaNukaReadProblem {
  int width = 0;
  std::vector<Bytes> rows;  // each exactly `width` cells
};

// The collection that the reader builds from those problems (at most 50): the
// version-2 header, one record each, then empty records up to 50; the header
// alone when there is none.
Bytes NukaNukaCollectionOf(const std::vector<NukaNukaReadProblem>& problems);

// The problems that reading back the text written from `collection` with
// `flags` gives, with ruled-line recognition on or off: the cells of every
// written slot as the round-trip rules predict them (69 written as the
// separator, 250 and 255 as 100 and 0, marks as empty cells with the
// problem-only option or without marks), put together by the reader's rules
// (a row that writes nothing is an empty line and ends a problem; the first
// row sets the width; rows are padded or cut to it; at most 255 rows; at most
// 50 problems).
std::vector<NukaNukaReadProblem> ExpectedNukaNukaReadBack(const Bytes& collection, unsigned flags,
                                                          bool recogniseRules);

}  // namespace zeb::fuzz
