#pragma once
// One problem of a ZOLMAR collection: a status word and a 9x9 grid.

#include <array>
#include <cstdint>

namespace zeb {

inline constexpr int kZolmarSlots = 100;
inline constexpr int kZolmarCells = 81;

inline constexpr std::uint16_t ZOL_STATUS_FROM_TEXT = 7;  // every problem the text reader stores
inline constexpr std::uint16_t ZOL_STATUS_EMPTY = 8;      // the slot holds no cells

// Cell (r, c) is cells[9 * r + c]. Values: 0 empty, 1-9 given digits, 11-19 and
// 21-29 non-given digits of the first and second kind.
struct ZolmarProblem {
  std::uint16_t status = ZOL_STATUS_EMPTY;
  std::array<std::uint8_t, kZolmarCells> cells{};
};

}  // namespace zeb
