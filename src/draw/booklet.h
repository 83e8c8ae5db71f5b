#pragma once
// Booklet imposition: pages two to a sheet side, in the order that makes a
// duplex print of the sheets, stacked and folded in the middle, read 1, 2, 3...

#include <vector>

namespace zeb::draw {

struct SheetSide {
  int left;   // page number from 1; 0 for a blank page
  int right;
  bool operator==(const SheetSide&) const = default;
};

// The sides in printing order: front of the first sheet, its back, front of
// the second... `pages` is padded with blank pages to a multiple of four.
std::vector<SheetSide> BookletSides(int pages);

}  // namespace zeb::draw
