#pragma once
// The symmetries a made problem's clues may keep. Each maps a cell onto one
// other cell and that one back (a half turn, a mirror, a reflection in the
// diagonal), so the clues come in pairs and in cells that map onto themselves.

#include <optional>
#include <string>
#include <string_view>

namespace zeb {

enum class Symmetry {
  kNone,
  kRotational,  // a half turn about the centre
  kMirror,      // left and right swapped
  kDiagonal,    // rows and columns swapped; square grids only
};

// The --symmetry word: "none", "rotational", "mirror", "diagonal".
std::optional<Symmetry> SymmetryNamed(std::string_view name);
std::string_view SymmetryName(Symmetry symmetry);

// " with rotational symmetry", or "" for kNone: the words of a message.
std::string WithSymmetry(Symmetry symmetry);

// Whether a grid of `width` x `height` cells can have the symmetry.
bool SymmetryFits(Symmetry symmetry, int width, int height);

// The cell that `symmetry` maps `cell` (row after row) onto; `cell` itself for kNone.
int SymmetricCell(Symmetry symmetry, int width, int height, int cell);

}  // namespace zeb
