/*
 * Turns symmetries into words and back, and maps cells under them; cells are numbered from 0, row
 * after row.
 */
#include "make/symmetry.h"

#include <array>

namespace zeb {
namespace {

// In the order of the enum's values: the lookups cast between index and value.
constexpr std::array<std::string_view, 4> kNames = {"none", "rotational", "mirror", "diagonal"};

}  // namespace

std::optional<Symmetry> SymmetryNamed(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Symmetry>(i);
  return std::nullopt;
}

std::string_view SymmetryName(Symmetry symmetry) { return kNames[static_cast<std::size_t>(symmetry)]; }

std::string WithSymmetry(Symmetry symmetry) {
  if (symmetry == Symmetry::kNone) return "";
  return " with " + std::string(SymmetryName(symmetry)) + " symmetry";
}

bool SymmetryFits(Symmetry symmetry, int width, int height) {
  return symmetry != Symmetry::kDiagonal || width == height;
}

// In a grid of 4 x 3, cell 1 (x 1, y 0) goes to 10 by the half turn and to 2 by the mirror.
int SymmetricCell(Symmetry symmetry, int width, int height, int cell) {
  const int x = cell % width, y = cell / width;
  switch (symmetry) {
    case Symmetry::kNone:
      return cell;
    case Symmetry::kRotational:
      return (height - 1 - y) * width + (width - 1 - x);
    case Symmetry::kMirror:
      return y * width + (width - 1 - x);
    case Symmetry::kDiagonal:
      // Stays right only while width equals height, which SymmetryFits tests.
      return x * width + y;
  }
  return cell;
}

}  // namespace zeb
