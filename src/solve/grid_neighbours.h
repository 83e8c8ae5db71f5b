#pragma once
// The cells beside a cell of a grid of `width` x `height` cells, numbered row
// by row: left, right, above, below, as far as the grid goes.

namespace zeb {

template <typename F>
void ForGridNeighbours(int width, int height, int cell, F&& f) {
  const int x = cell % width, y = cell / width;
  if (x > 0) f(cell - 1);
  if (x + 1 < width) f(cell + 1);
  if (y > 0) f(cell - width);
  if (y + 1 < height) f(cell + width);
}

}  // namespace zeb
