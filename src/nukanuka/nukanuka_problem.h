#pragma once
// One problem of a NukaNuka collection: a 4-byte record header and the cells.

#include <cstdint>
#include <vector>

namespace zeb {

inline constexpr int kNukaNukaSlots = 50;
inline constexpr int kNukaNukaMaxWidth = 100;
// Presence word, width byte, height byte. An empty record is this header, all zero.
inline constexpr int kNukaNukaRecordHeaderSize = 4;

inline constexpr std::uint8_t NUK_CELL_EMPTY = 0;
inline constexpr std::uint8_t NUK_CELL_DOT = 100;
inline constexpr std::uint8_t NUK_CELL_WALL2 = 150;
inline constexpr std::uint8_t NUK_CELL_WALL = 200;
inline constexpr std::uint8_t NUK_CELL_DOT2 = 250;
inline constexpr std::uint8_t NUK_CELL_EMPTY2 = 255;

struct NukaNukaProblem {
  std::uint16_t presence = 0;  // 0: empty slot
  std::uint8_t width = 0;      // cells per row
  std::uint8_t height = 0;     // rows
  std::vector<std::uint8_t> cells;  // width * height, row after row
};

}  // namespace zeb
