#include "draw/booklet.h"

namespace zeb::draw {

std::vector<SheetSide> BookletSides(int pages) {
  const int padded = (pages + 3) / 4 * 4;
  const auto page = [&](int number) { return number <= pages ? number : 0; };
  std::vector<SheetSide> sides;
  // Sheet s carries the outermost pages that the sheets outside it left: on
  // its front the last of them and the first, on its back the second and the
  // one before the last.
  for (int sheet = 0; sheet < padded / 4; ++sheet) {
    sides.push_back({page(padded - 2 * sheet), page(2 * sheet + 1)});
    sides.push_back({page(2 * sheet + 2), page(padded - 2 * sheet - 1)});
  }
  return sides;
}

}  // namespace zeb::draw
