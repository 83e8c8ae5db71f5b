// The shared line scanner and the `line` reader on a 100 MB text of mostly
// other lines with 100 puzzles at its end, beside a plain buffered read of the
// same file, the limit they are measured against.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "bench_runs.h"
#include "formats/format_registry.h"
#include "test_files.h"
#include "text/line_scanner.h"

namespace zeb {
namespace {

// This is the size the text is filled up to, 104,857,600 bytes.
constexpr std::size_t kTextSize = 100u << 20;

// The constructor cycles through these by index. The first two literals join into one element, so
// there are four lines.
const char* const kOtherLines[] = {
    "\x82\xb1\x82\xea\x82\xcd\x96\xe2\x91\xe8\x82\xc5\x82\xcd\x82\xa0\x82\xe8\x82\xdc\x82\xb9"
    "\x82\xf1\x81\x42 Notes on this week's puzzles.",
    "# a comment line of the kind a collector keeps beside the grids",
    "Grid 17",
    "\tSolved on Sunday; checked twice.",
};

// The text twice: written in one piece, and written 4 KiB at a time as many
// programs write. The kernel holds a file just written in one piece in large
// pages and reads it back several times as fast, so the two show the scan
// against both kinds of plain read (a file read from the disk again is held
// as its read-ahead brings it in, large pages too).
struct LargeText {
  test::TempDir dir;
  std::string path = dir.File("large.txt");
  std::string pathInSmallWrites = dir.File("large-4k.txt");
  const std::string& Path(std::int64_t smallWrites) const { return smallWrites ? pathInSmallWrites : path; }
  LargeText() {
    std::string text;
    text.reserve(kTextSize);
    const std::string puzzle =
        "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......\r\n";
    for (std::size_t n = 0; text.size() + 100 * puzzle.size() < kTextSize; ++n)
      text += std::string(kOtherLines[n % std::size(kOtherLines)]) + "\r\n";
    for (int p = 0; p < 100; ++p) text += puzzle;
    test::WriteText(path, text);
    std::FILE* file = std::fopen(pathInSmallWrites.c_str(), "wb");
    if (!file) return;
    std::setvbuf(file, nullptr, _IONBF, 0);
    for (std::size_t at = 0; at < text.size(); at += 4096)
      std::fwrite(text.data() + at, 1, std::min<std::size_t>(4096, text.size() - at), file);
    std::fclose(file);
  }
};

// Written on the first call and then shared, so the benchmarks here all read the same bytes.
LargeText& Large() {
  static LargeText text;
  return text;
}

// Argument 0: the text written in one piece; 1: written 4 KiB at a time.
void BM_PlainReadOfTheLargeText(benchmark::State& state) {
  bench::MeasurePlainRead(state, Large().Path(state.range(0)));
}
BENCHMARK(BM_PlainReadOfTheLargeText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LineScannerOverTheLargeText(benchmark::State& state) {
  const std::string& path = Large().Path(state.range(0));
  for (auto _ : state) {
    std::unique_ptr<File> file = bench::OpenForReading(path);
    LineScanner scanner(*file);
    std::string_view line;
    long lines = 0;
    while (scanner.Next(line)) ++lines;
    benchmark::DoNotOptimize(lines);
  }
  bench::SetBytesOfFile(state, path);
}
BENCHMARK(BM_LineScannerOverTheLargeText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LineFormatOverTheLargeText(benchmark::State& state) {
  for (auto _ : state) {
    auto reader = FindFormat<ZolmarProblem>("line")->makeReader(
        bench::OpenForReading(Large().path),
        ReadContext{"large.txt", "", {}, nullptr, &bench::BenchContext()});
    ZolmarProblem problem;
    int problems = 0;
    while (reader->Next(problem)) ++problems;
    if (problems != 100) state.SkipWithError("not every problem was read");
  }
  bench::SetBytesOfFile(state, Large().path);
}
BENCHMARK(BM_LineFormatOverTheLargeText)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zeb

BENCHMARK_MAIN();
