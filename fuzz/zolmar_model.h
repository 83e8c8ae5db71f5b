#pragma once
// What the ZOLMAR code must produce, worked out from the file layouts and the
// round-trip rules alone, for the fuzz targets to compare against.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "fuzz_target.h"

namespace zeb::fuzz {

using ZolmarCells = std::array<std::uint8_t, 81>;

// The slots of a version-2 collection (after its 16-byte header) that hold a
// whole problem, in slot order: slots are walked as the file lays them out,
// and the walk ends where the file does.
struct ZolmarSlotCells {
  int slot;
  std::uint16_t status;
  ZolmarCells cells;
};
std::vector<ZolmarSlotCells> ZolmarProblemsOf(const Bytes& file);

// The version-2 file that the upgrade makes of an old-layout file of 16 bytes
// or more whose first 16 bytes are not the version-2 header; nullopt for a
// file that cannot be an old one (larger than 4700 bytes, text, a version-2
// header with at most two bytes changed), which is left as it is.
std::optional<Bytes> ExpectedZolmarUpgrade(const Bytes& old);

// The collection that the reader builds from `problems` (at most 100): the
// header, each problem with status 7, then empty slots up to 100; the header
// alone when there is none.
Bytes ZolmarCollectionOf(const std::vector<ZolmarCells>& problems);

// The problems that reading back the text written from `collection` with
// `flags` gives (with the inserted-zero option exactly when the text has
// inserted zeros): each cell comes back as the value of the character written
// for it; a problem with a character that is no cell character loses that
// row and with it the whole problem. nullopt when some cell is written as a
// byte that can join its neighbours (a lead byte, CR, LF, or a space after an
// inserted zero), whose reading the round-trip rules do not settle.
std::optional<std::vector<ZolmarCells>> ExpectedZolmarReadBack(const Bytes& collection,
                                                               unsigned flags);

}  // namespace zeb::fuzz
