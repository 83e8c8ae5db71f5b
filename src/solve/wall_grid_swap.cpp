// A swap opens a wall cell that lies beside an island and walls a cell of any
// island that is not its number; each is checked with every rule (about 2 µs
// on a 20x20 board). On the boards of one solution it is tried on, a search
// that finds nothing took 0.2-0.5 ms (8x8, 10x10); at the bound of
// WorthSwapping, about 85 ms.

#include "solve/wall_grid_swap.h"

#include <cstddef>

#include "solve/grid_neighbours.h"

namespace zeb {

bool WorthSwapping(const WallGrid& grid, const WallGridFacts& facts) {
  const long numbers = static_cast<long>(facts.numberCells.size());
  if (facts.impossible || numbers == 0) return false;
  long islandCells = 0;
  for (int cell : facts.numberCells) islandCells += grid.clues[cell];
  const long cells = static_cast<long>(grid.width) * grid.height;
  // Islands of a dozen cells or more on average; each of the walls x
  // island cells swaps is checked over the whole board.
  constexpr long kWork = 20'000'000;
  return islandCells >= 12 * numbers && (cells - islandCells) * islandCells * cells <= kWork;
}

bool KeepsWallGridRules(const WallGrid& grid, const std::vector<std::uint8_t>& walls) {
  const int w = grid.width, h = grid.height, cells = w * h;
  std::vector<int> group(cells, -1);
  std::vector<int> queue;
  int wallGroups = 0;
  for (int start = 0; start < cells; ++start) {
    const int x = start % w, y = start / w;
    if (grid.clues[start] && walls[start]) return false;
    if (x + 1 < w && y + 1 < h && walls[start] && walls[start + 1] && walls[start + w] && walls[start + w + 1])
      return false;
    if (group[start] >= 0) continue;
    const bool wall = walls[start];
    queue.assign(1, start);
    group[start] = start;
    int numbers = 0, number = 0;
    for (std::size_t head = 0; head < queue.size(); ++head) {
      if (grid.clues[queue[head]]) {
        ++numbers;
        number = grid.clues[queue[head]];
      }
      ForGridNeighbours(w, h, queue[head], [&](int n) {
        if (walls[n] == wall && group[n] < 0) {
          group[n] = start;
          queue.push_back(n);
        }
      });
    }
    if (wall && ++wallGroups > 1) return false;
    if (!wall && (numbers != 1 || number != static_cast<int>(queue.size()))) return false;
  }
  return true;
}

bool SwapNeighbour(const WallGrid& grid, const WallGridFacts& facts, const std::vector<std::uint8_t>& walls,
                   std::vector<std::uint8_t>& other) {
  const int w = grid.width, h = grid.height, cells = w * h;
  other = walls;
  for (int opened = 0; opened < cells; ++opened) {
    if (!walls[opened] || facts.state[opened] == WallGridFacts::kWall) continue;
    bool besideIsland = false;
    ForGridNeighbours(w, h, opened, [&](int n) { besideIsland = besideIsland || !walls[n]; });
    if (!besideIsland) continue;
    for (int walled = 0; walled < cells; ++walled) {
      if (walls[walled] || grid.clues[walled] || facts.state[walled] == WallGridFacts::kOpen) continue;
      other[opened] = 0;
      other[walled] = 1;
      if (KeepsWallGridRules(grid, other)) return true;
      other[opened] = 1;
      other[walled] = 0;
    }
  }
  return false;
}

}  // namespace zeb
