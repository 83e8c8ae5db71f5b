// The makers alone, on one core: ZOLMAR problems made per second (without
// options, and minimal with a half-turn symmetry), and the median time to
// make one NukaNuka problem of 10 x 10, 20 x 20 and 36 x 20. Then the
// editor's live verdict (JudgeZolmarBoard, JudgeNukaNukaBoard) on a made
// problem with one number or given taken away, as after a key press: several
// solutions and the cells where two differ, or none.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "nukanuka/make/nukanuka_maker.h"
#include "zolmar/make/zolmar_maker.h"
#include "nukanuka/solve/nukanuka_board_verdict.h"
#include "zolmar/solve/zolmar_board_verdict.h"

namespace zeb {
namespace {

void ZolmarMade(benchmark::State& state, ZolmarMakeOptions options) {
  ZolmarMaker maker(options, 1);
  MadeZolmar made;
  for (auto _ : state)
    if (maker.Make(made) != MakeOutcome::kMade) state.SkipWithError("no problem made");
  state.SetItemsProcessed(state.iterations());
}

void ZolmarUnique(benchmark::State& state) { ZolmarMade(state, {}); }
BENCHMARK(ZolmarUnique)->Unit(benchmark::kMicrosecond);

void ZolmarMinimalRotational(benchmark::State& state) {
  ZolmarMakeOptions options;
  options.minimal = true;
  options.symmetry = Symmetry::kRotational;
  ZolmarMade(state, options);
}
BENCHMARK(ZolmarMinimalRotational)->Unit(benchmark::kMicrosecond);

// One problem an iteration, from one maker; the median over them.
void NukaNukaMade(benchmark::State& state) {
  NukaNukaMaker maker({static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), Symmetry::kNone}, 1);
  std::vector<double> seconds;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    MadeNukaNuka made;
    if (maker.Make(made) != MakeOutcome::kMade) state.SkipWithError("no problem made");
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(seconds.begin(), seconds.end());
  state.counters["median_s"] = seconds[seconds.size() / 2];
  state.counters["slowest_s"] = seconds.back();
}
BENCHMARK(NukaNukaMade)->Args({10, 10})->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(NukaNukaMade)->Args({20, 20})->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(NukaNukaMade)->Args({36, 20})->Iterations(10)->Unit(benchmark::kMillisecond);

void ZolmarLiveVerdict(benchmark::State& state) {
  ZolmarMaker maker({}, 3);
  std::vector<ZolmarProblem> edited;
  for (int n = 0; n < 100; ++n) {
    MadeZolmar made;
    maker.Make(made);
    ZolmarProblem problem;
    std::copy(made.givens.begin(), made.givens.end(), problem.cells.begin());
    *std::find_if(problem.cells.begin(), problem.cells.end(), [](std::uint8_t c) { return c != 0; }) = 0;
    edited.push_back(problem);
  }
  std::size_t next = 0;
  for (auto _ : state) benchmark::DoNotOptimize(JudgeZolmarBoard(edited[next++ % edited.size()]));
}
BENCHMARK(ZolmarLiveVerdict)->Unit(benchmark::kMicrosecond);

void NukaNukaLiveVerdict(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  NukaNukaMaker maker({width, height, Symmetry::kNone}, 5);
  std::vector<NukaNukaProblem> edited;
  for (int n = 0; n < 5; ++n) {
    MadeNukaNuka made;
    maker.Make(made);
    NukaNukaProblem problem{1, static_cast<std::uint8_t>(width), static_cast<std::uint8_t>(height), made.problem.clues};
    *std::find_if(problem.cells.begin(), problem.cells.end(), [](std::uint8_t c) { return c != 0; }) = 0;
    edited.push_back(problem);
  }
  std::size_t next = 0;
  for (auto _ : state) benchmark::DoNotOptimize(JudgeNukaNukaBoard(edited[next++ % edited.size()]));
}
BENCHMARK(NukaNukaLiveVerdict)->Args({20, 20})->Args({36, 20})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zeb

BENCHMARK_MAIN();
