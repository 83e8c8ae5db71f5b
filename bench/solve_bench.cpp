// The solvers alone, in the process:
// - ZOLMAR: the 49,158 known problems with 17 givens, the 1,000 costliest
//   to search of 200,000 random minimal ones, and 1,000 much harder ones made
//   by climbing from them (see the files' headers), counted to two, with the
//   nodes of the search per problem and the time per node;
// - NukaNuka: the nine published janko problems, boards of few large islands
//   (6 x 6, kept made 10 x 10 ones of islands of 31-42 cells, and families
//   of made 8 x 8 to 15 x 15 boards of two to four islands), made
//   problems of 20 x 36 and
//   36 x 20 with one solution, and kept made problems of 100 x 100 with one
//   solution, each counted to two (solved and proved unique), with the
//   process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "solve/digit_grid_solver.h"
#include "solve/wall_grid_deductions.h"
#include "solve/wall_grid_solver.h"
#include "test_files.h"
#include "large_island_boards.h"
#include "wall_puzzle_maker.h"

namespace zeb {
namespace {

std::vector<DigitGrid> DigitProblems(const std::string& path) {
  std::ifstream text(path);
  std::vector<DigitGrid> problems;
  for (std::string line; std::getline(text, line);) {
    if (line.size() < 81 || line[0] == '#') continue;
    DigitGrid grid{};
    for (int i = 0; i < 81; ++i) grid[i] = line[i] >= '1' && line[i] <= '9' ? line[i] - '0' : 0;
    problems.push_back(grid);
  }
  return problems;
}

void CountAllTwo(benchmark::State& state, const std::vector<DigitGrid>& problems) {
  long unique = 0, nodes = 0;
  for (auto _ : state) {
    unique = 0;
    nodes = 0;
    for (const DigitGrid& p : problems) {
      DigitGrid solution;
      DigitGridSearch search;
      unique += CountDigitGridSolutions(p, solution, 2, search) == 1;
      nodes += search.nodes;
    }
  }
  if (problems.empty() || unique != static_cast<long>(problems.size())) state.SkipWithError("a problem was not unique");
  state.SetItemsProcessed(state.iterations() * static_cast<long>(problems.size()));
  state.counters["nodes_per_problem"] = static_cast<double>(nodes) / static_cast<double>(problems.size());
  state.counters["time_per_node"] = benchmark::Counter(static_cast<double>(nodes) * static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void ZolmarSeventeenGivens(benchmark::State& state) {
  static const std::vector<DigitGrid> problems = DigitProblems(ZEBCONV_TEST_DATA_DIR "/sudoku-17-clue.txt");
  CountAllTwo(state, problems);
}
BENCHMARK(ZolmarSeventeenGivens)->Unit(benchmark::kMillisecond);

void ZolmarCostly(benchmark::State& state) {
  static const std::vector<DigitGrid> problems = DigitProblems(ZEBCONV_BENCH_DATA_DIR "/sudoku-costly-1000.txt");
  CountAllTwo(state, problems);
}
BENCHMARK(ZolmarCostly)->Unit(benchmark::kMillisecond);

void ZolmarHardest(benchmark::State& state) {
  static const std::vector<DigitGrid> problems = DigitProblems(ZEBCONV_BENCH_DATA_DIR "/sudoku-hardest-1000.txt");
  CountAllTwo(state, problems);
}
BENCHMARK(ZolmarHardest)->Unit(benchmark::kMillisecond);

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

std::vector<WallGrid> Janko() {
  std::istringstream text(test::ReadText(test::RealDataDir() + "/nurikabe-janko-9-one-line-with-solutions.txt"));
  std::vector<WallGrid> grids;
  for (std::string line; std::getline(text, line);) {
    std::vector<std::string> quoted;
    for (std::size_t at = line.find('"'); at != std::string::npos && quoted.size() < 2;) {
      const std::size_t end = line.find('"', at + 1);
      quoted.push_back(line.substr(at + 1, end - at - 1));
      at = line.find('"', end + 1);
    }
    if (quoted.size() < 2) continue;
    const std::size_t comma = line.find(',');
    WallGrid grid{std::stoi(line.substr(comma + 1)), std::stoi(line.substr(line.find(',', comma + 1) + 1)), {}};
    for (char c : quoted[1]) grid.clues.push_back(c == '-' ? 0 : static_cast<std::uint8_t>(c - '0'));
    grids.push_back(grid);
  }
  return grids;
}

// What the SAT solver was asked: its runs, and the clauses added after models
// whose islands or walls were not joined.
void CountSearch(benchmark::State& state, const WallGridSolutions& found) {
  state.counters["deduced"] = found.deduced;
  state.counters["sat_calls"] = found.satCalls;
  state.counters["island_cuts"] = found.islandCuts;
  state.counters["wall_cuts"] = found.wallCuts;
}

void CountTwo(benchmark::State& state, const WallGrid& grid, int expected) {
  WallGridSolutions found;
  for (auto _ : state) found = SolveWallGrid(grid, 2);
  if (expected && found.count != expected) state.SkipWithError("unexpected number of solutions");
  state.counters["solutions"] = found.count;
  CountSearch(state, found);
  state.counters["peak_MB"] = PeakMegabytes();
}

void NukaNukaJanko(benchmark::State& state) {
  static const std::vector<WallGrid> grids = Janko();
  CountTwo(state, grids[state.range(0)], 1);
}
BENCHMARK(NukaNukaJanko)->DenseRange(0, 8)->Unit(benchmark::kMillisecond);

// Boards of few large islands with one solution, where the walls join far
// from where they start ('b' is 11).
void NukaNukaLargeIslands(benchmark::State& state) {
  static const std::vector<std::vector<std::string>> boards = {
      {"------", "------", "---6--", "----b-", "------", "4-----"},
      {"------", "--6--7", "---7--", "------", "------", "------"},
      {"---7--", "--8---", "------", "------", "------", "------"},
  };
  WallGrid grid{6, 6, {}};
  for (const std::string& row : boards[state.range(0)])
    for (char c : row) grid.clues.push_back(c == '-' ? 0 : c == 'b' ? 11 : static_cast<std::uint8_t>(c - '0'));
  CountTwo(state, grid, 1);
}
BENCHMARK(NukaNukaLargeIslands)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// A made problem with one solution, the same for every run.
const WallGrid& Made(int width, int height, unsigned seed) {
  static std::vector<std::pair<unsigned long, WallGrid>> made;
  const unsigned long key = (static_cast<unsigned long>(width) << 40) | (static_cast<unsigned long>(height) << 20) | seed;
  for (const auto& [k, grid] : made)
    if (k == key) return grid;
  bench::WallPuzzleMaker maker(width, height, 9, seed);
  std::vector<std::uint8_t> walls;
  int rounds = 0;
  made.emplace_back(key, maker.Make(walls, rounds));
  return made.back().second;
}

void NukaNukaMade(benchmark::State& state) {
  CountTwo(state, Made(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                       static_cast<unsigned>(state.range(2))), 1);
}
BENCHMARK(NukaNukaMade)
    ->ArgsProduct({{20}, {36}, {1, 2, 3}})
    ->ArgsProduct({{36}, {20}, {1, 2, 3}})
    ->Unit(benchmark::kMillisecond);

// Made problems of 100 x 100 with one solution, kept as files (making one
// takes minutes): the numbers, and the solution to compare with.
struct Kept {
  WallGrid grid;
  std::vector<std::uint8_t> walls;
};

Kept ReadKept(const std::string& name) {
  std::istringstream text(test::ReadText(ZEBCONV_BENCH_DATA_DIR "/" + name));
  Kept kept;
  for (std::string line; std::getline(text, line);) {
    if (line.empty() || line.rfind("# ", 0) == 0) continue;  // the comment; a row may begin with a wall
    kept.grid.width = static_cast<int>(line.size());
    ++kept.grid.height;
    for (char c : line) {
      kept.grid.clues.push_back(c == '#' || c == '.' ? 0 : static_cast<std::uint8_t>(c - '0'));
      kept.walls.push_back(c == '#');
    }
  }
  return kept;
}

void NukaNukaKept100(benchmark::State& state) {
  static const Kept kept[] = {ReadKept("wall-100x100-11.txt"), ReadKept("wall-100x100-13.txt")};
  const Kept& k = kept[state.range(0)];
  WallGridSolutions found;
  for (auto _ : state) found = SolveWallGrid(k.grid, 2);
  if (found.count != 1 || found.first != k.walls) state.SkipWithError("not the one solution");
  CountSearch(state, found);
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(NukaNukaKept100)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(1);

// Made problems of few numbers and large islands (10 x 10 of 30 cells or
// more, 8 x 8 of three numbers), with one solution, kept as files: after lines of comment beginning with "//", rows
// of cells apart, '#' wall, '.' island cell, or the number.
Kept ReadSpaced(const std::string& name) {
  std::istringstream text(test::ReadText(ZEBCONV_BENCH_DATA_DIR "/" + name));
  Kept kept;
  for (std::string line; std::getline(text, line);) {
    if (line.empty() || line.rfind("//", 0) == 0) continue;
    std::istringstream row(line);
    int width = 0;
    for (std::string cell; row >> cell; ++width) {
      kept.grid.clues.push_back(cell == "#" || cell == "." ? 0 : static_cast<std::uint8_t>(std::stoi(cell)));
      kept.walls.push_back(cell == "#");
    }
    kept.grid.width = width;
    ++kept.grid.height;
  }
  return kept;
}

void NukaNukaLargeIslandsKept(benchmark::State& state) {
  static const Kept kept[] = {ReadSpaced("wall-10x10-large-islands-1.txt"), ReadSpaced("wall-10x10-large-islands-2.txt"),
                              ReadSpaced("wall-10x10-large-islands-3.txt"), ReadSpaced("wall-10x10-large-islands-4.txt"),
                              ReadSpaced("wall-8x8-three-islands-1.txt"),   ReadSpaced("wall-8x8-three-islands-2.txt"),
                              ReadSpaced("wall-8x8-three-islands-3.txt"),   ReadSpaced("wall-8x8-three-islands-4.txt")};
  const Kept& k = kept[state.range(0)];
  WallGridSolutions found;
  for (auto _ : state) found = SolveWallGrid(k.grid, 2);
  if (found.count != 1 || found.first != k.walls) state.SkipWithError("not the one solution");
  CountSearch(state, found);
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(NukaNukaLargeIslandsKept)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

// Families of made boards of two to four islands that take most of the
// board (bench/large_island_boards.h, seeds 1-8 of each), mostly with several
// solutions: all eight counted to two per iteration, with the slowest of
// them, the boards the SAT solver was needed for and its runs. (On 8 x 8 the
// islands are too small on average to be grown, and a swap next to the SAT
// solver's first solution finds the second.)
void NukaNukaFewIslands(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const int islands = static_cast<int>(state.range(2));
  std::vector<WallGrid> boards;
  for (unsigned seed = 1; seed <= 8; ++seed) {
    bench::LargeIslandBoards made(width, height, islands, 72, seed);
    std::vector<std::uint8_t> walls;
    boards.push_back(made.Make(walls));
  }
  double slowest = 1e300;  // the least over the iterations, against noise
  int several = 0, withSat = 0, satCalls = 0;
  for (auto _ : state) {
    several = withSat = satCalls = 0;
    double slowestNow = 0;
    for (const WallGrid& grid : boards) {
      const auto start = std::chrono::steady_clock::now();
      const WallGridSolutions found = SolveWallGrid(grid, 2);
      slowestNow = std::max(slowestNow, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      if (found.count == 0) state.SkipWithError("a board made from a solution has none");
      several += found.count == 2;
      withSat += found.satCalls > 0;
      satCalls += found.satCalls;
    }
    slowest = std::min(slowest, slowestNow);
  }
  state.counters["slowest_ms"] = slowest;
  state.counters["several"] = several;
  state.counters["boards_with_sat"] = withSat;
  state.counters["sat_calls"] = satCalls;
}
BENCHMARK(NukaNukaFewIslands)
    ->ArgsProduct({{8}, {8}, {3}})
    ->ArgsProduct({{9}, {9}, {3}})
    ->ArgsProduct({{10}, {10}, {2, 3, 4}})
    ->ArgsProduct({{12}, {12}, {2, 3}})
    ->ArgsProduct({{15}, {15}, {2, 3}})
    ->Unit(benchmark::kMillisecond);

// What each deduction before the SAT solver buys: the kept 100 x 100
// problems and the largest published one with one rule left out (its bit:
// 0 reach, 1 complete islands, 2 2x2, 3 counts, 4 one way out,
// 5 bottlenecks, 6 trials), with all (7), and with none (8).
void NukaNukaRuleLeftOut(benchmark::State& state) {
  static const Kept kept[] = {ReadKept("wall-100x100-11.txt"), ReadKept("wall-100x100-13.txt")};
  static const std::vector<WallGrid> janko = Janko();
  const int bit = static_cast<int>(state.range(0));
  const unsigned rules = bit == 8 ? 0u : bit == 7 ? kAllWallRules : kAllWallRules & ~(1u << bit);
  const WallGrid& grid = state.range(1) < 2 ? kept[state.range(1)].grid : janko.back();
  WallGridSolutions found;
  for (auto _ : state) found = SolveWallGrid(grid, 2, nullptr, rules);
  if (found.count != 1) state.SkipWithError("not one solution");
  CountSearch(state, found);
}
BENCHMARK(NukaNukaRuleLeftOut)->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7, 8}, {0, 1, 2}})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zeb

BENCHMARK_MAIN();
