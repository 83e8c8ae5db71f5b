#pragma once
// Small wall puzzles for the solver's tests: every solution of a board of at
// most 16 cells by trying each way of walling it, and boards of random shape
// and numbers to try it on.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "nukanuka/nukanuka_problem.h"
#include "nukanuka/solve/nukanuka_answer_check.h"
#include "solve/grid_neighbours.h"
#include "solve/wall_grid_solver.h"

namespace zeb::test {

// Every solution of a board of at most 16 cells, by trying every way of
// walling them: a bit per cell, set for a wall.
class SmallBoard {
 public:
  explicit SmallBoard(const WallGrid& grid) : grid_(grid), cells_(grid.width * grid.height) {}

  std::vector<unsigned> Solutions() const {
    std::vector<unsigned> found;
    for (unsigned walls = 0; walls < (1u << cells_); ++walls)
      if (Keeps(walls)) found.push_back(walls);
    return found;
  }

  // The island of each number in the solution `walls`: per cell its index, or -1.
  std::vector<int> Islands(unsigned walls) const {
    std::vector<int> island(cells_, -1);
    int index = 0;
    for (int start = 0; start < cells_; ++start) {
      if (!grid_.clues[start]) continue;
      std::vector<int> queue{start};
      island[start] = index;
      for (std::size_t head = 0; head < queue.size(); ++head)
        ForGridNeighbours(grid_.width, grid_.height, queue[head], [&](int n) {
          if (!Wall(walls, n) && island[n] < 0) {
            island[n] = index;
            queue.push_back(n);
          }
        });
      ++index;
    }
    return island;
  }

 private:
  static bool Wall(unsigned walls, int cell) { return (walls >> cell) & 1u; }

  bool Keeps(unsigned walls) const {
    const int w = grid_.width;
    for (int cell = 0; cell < cells_; ++cell) {
      if (grid_.clues[cell] && Wall(walls, cell)) return false;
      const int x = cell % w, y = cell / w;
      if (x + 1 < w && y + 1 < grid_.height && Wall(walls, cell) && Wall(walls, cell + 1) &&
          Wall(walls, cell + w) && Wall(walls, cell + w + 1))
        return false;
    }
    // Walls joined, and each open group one number's island of its size.
    std::vector<int> group(cells_, -1);
    int wallGroups = 0;
    for (int start = 0; start < cells_; ++start) {
      if (group[start] >= 0) continue;
      const bool wall = Wall(walls, start);
      std::vector<int> queue{start};
      group[start] = start;
      int numbers = 0, number = 0;
      for (std::size_t head = 0; head < queue.size(); ++head) {
        if (grid_.clues[queue[head]]) {
          ++numbers;
          number = grid_.clues[queue[head]];
        }
        ForGridNeighbours(w, grid_.height, queue[head], [&](int n) {
          if (Wall(walls, n) == wall && group[n] < 0) {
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

  const WallGrid& grid_;
  const int cells_;
};

// Boards of random shape: half with numbers at random (mostly no solution),
// half numbered from a random walling's open groups (often one or several).
inline WallGrid RandomBoard(std::mt19937& random) {
  std::uniform_int_distribution<int> side(1, 4);
  WallGrid grid{side(random), side(random), {}};
  const int cells = grid.width * grid.height;
  grid.clues.assign(cells, 0);
  if (random() % 2) {
    for (int k = static_cast<int>(random() % 4); k > 0; --k)
      grid.clues[random() % cells] = static_cast<std::uint8_t>(1 + random() % std::min(cells, 9));
    return grid;
  }
  const unsigned walls = static_cast<unsigned>(random()) & ((1u << cells) - 1);
  std::vector<int> seen(cells, 0);
  for (int start = 0; start < cells; ++start) {
    if (((walls >> start) & 1u) || seen[start]) continue;
    std::vector<int> group{start};
    seen[start] = 1;
    for (std::size_t head = 0; head < group.size(); ++head)
      ForGridNeighbours(grid.width, grid.height, group[head], [&](int n) {
        if (!((walls >> n) & 1u) && !seen[n]) {
          seen[n] = 1;
          group.push_back(n);
        }
      });
    grid.clues[group[random() % group.size()]] = static_cast<std::uint8_t>(group.size());
  }
  // Numbers side by side would end every board at once: keep the first.
  for (int cell = 0; cell < cells; ++cell)
    ForGridNeighbours(grid.width, grid.height, cell, [&](int n) {
      if (n > cell && grid.clues[cell]) grid.clues[n] = 0;
    });
  return grid;
}

// The walls on the grid as a player's answer, judged by the answer check.
inline CheckResult JudgedAsAnswer(const WallGrid& grid, const std::vector<std::uint8_t>& walls) {
  NukaNukaProblem answer{1, static_cast<std::uint8_t>(grid.width), static_cast<std::uint8_t>(grid.height), grid.clues};
  for (std::size_t cell = 0; cell < walls.size(); ++cell)
    if (!grid.clues[cell]) answer.cells[cell] = walls[cell] ? NUK_CELL_WALL : NUK_CELL_DOT;
  return JudgeNukaNukaAnswer(answer);
}

}  // namespace zeb::test
