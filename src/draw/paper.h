#pragma once
// The papers that the drawn layout prints on, and the page geometry that all
// of its pages share.

#include <optional>
#include <string_view>

namespace zeb::draw {

enum class Paper { kA4, kLetter, kA5 };

// "a4", "letter", "a5" (as the command line spells them).
std::optional<Paper> PaperFromName(std::string_view name);
std::string_view PaperName(Paper paper);

struct PageSize {
  double width;   // millimetres
  double height;
};

PageSize PaperSize(Paper paper, bool landscape);

// The frame of every drawn page: the margins keep ink at least this far from
// every edge, and the page number stands in the foot inside them.
inline constexpr double kMargin = 12.0;
inline constexpr double kFootHeight = 8.0;

}  // namespace zeb::draw
