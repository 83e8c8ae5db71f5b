// The two NukaNuka runs on large inputs, each beside a plain buffered read of
// the same file, the limit they are measured against:
// - TextToNukaNuka on a 100 MB text that is mostly lines of other text, with
//   50 problems of 100 x 100 at its end;
// - NukaNukaToText of a full collection of 50 problems of 100 x 100.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "bench_runs.h"
#include "nukanuka/nukanuka_file.h"
#include "nukanuka/nukanuka_reader.h"
#include "nukanuka/nukanuka_runs.h"
#include "test_files.h"

namespace zeb {
namespace {

constexpr std::size_t kTextSize = 100u << 20;
constexpr int kSide = 100;

// Lines that are no grid rows, of the kinds a reader meets: prose that the
// first character already rules out, headings, and lines of letters that only
// a late character rules out.
const char* const kOtherLines[] = {
    "\x82\xb1\x82\xea\x82\xcd\x96\xe2\x91\xe8\x82\xc5\x82\xcd\x82\xa0\x82\xe8\x82\xdc\x82\xb9"
    "\x82\xf1\x81\x42 Notes on the puzzles of this week.",  // これは問題ではありません。
    "*\x82\xca\x82\xa9\x82\xca\x82\xa9 \x96\xe2\x91\xe8\x94\xd4\x8d\x86 000 (a heading)",
    "Grid solved by hand on Sunday morning with a pencil and patience, then checked, twice",
    "\tIndented with a tab",
};

std::string GridRow(std::mt19937& random) {
  static const char kCells[] = "0123456789ABCDEFZ#+. ";
  std::uniform_int_distribution<int> pick(0, sizeof kCells - 2);
  std::string row;
  for (int c = 0; c < kSide; ++c) row += kCells[pick(random)];
  return row + "\r\n";
}

std::string LargeText() {
  std::mt19937 random(7);
  std::string problems;
  for (int p = 0; p < kNukaNukaSlots; ++p) {
    problems += "\r\n";
    for (int r = 0; r < kSide; ++r) problems += GridRow(random);
  }
  std::string text;
  text.reserve(kTextSize);
  for (std::size_t n = 0; text.size() + problems.size() < kTextSize; ++n)
    text += std::string(kOtherLines[n % std::size(kOtherLines)]) + "\r\n";
  return text + problems;
}

test::Bytes FullCollection() {
  std::mt19937 random(11);
  static const std::uint8_t kValues[] = {0, 1, 9, 10, 45, 71, 72, 99, 100, 150, 200, 250, 255};
  std::uniform_int_distribution<int> pick(0, std::size(kValues) - 1);
  test::Bytes bytes(kNukaNukaHeader.begin(), kNukaNukaHeader.end());
  for (int p = 0; p < kNukaNukaSlots; ++p) {
    bytes.insert(bytes.end(), {1, 0, kSide, kSide});
    for (int i = 0; i < kSide * kSide; ++i) bytes.push_back(kValues[pick(random)]);
  }
  return bytes;
}

void WriteOptions(const std::string& settings, std::int64_t flags) {
  std::string text = "[NukaNukaTextOut]\r\n";
  const char* const keys[] = {"Hankaku", "Keisen", "Kuuhaku", "Mondai", "Kabe"};
  for (int bit = 0; bit < 5; ++bit)
    text += std::string(keys[bit]) + "=" + ((flags >> bit) & 1 ? "1" : "0") + "\r\n";
  test::WriteText(settings, text);
}

struct LargeTextFiles {
  test::TempDir dir;
  std::string settings = dir.File("zebconv.ini");
  std::string text = dir.File("large.txt");
  std::string collection = dir.File("large.nuk");
  LargeTextFiles() { test::WriteText(text, LargeText()); }
};

LargeTextFiles& Large() {
  static LargeTextFiles files;
  return files;
}

void BM_TextToNukaNuka(benchmark::State& state) {
  LargeTextFiles& files = Large();
  bench::MeasureTextScan(
      state, [&] { return TextToNukaNuka(bench::BenchContext(), files.settings, files.collection, files.text); },
      files.text, kNukaNukaSlots);
}
BENCHMARK(BM_TextToNukaNuka)->Unit(benchmark::kMillisecond);

// The scan alone: the run without creating and installing the collection.
void BM_ReadNukaNukaText(benchmark::State& state) {
  LargeTextFiles& files = Large();
  bench::MeasureTextScan(
      state,
      [&] {
        std::unique_ptr<File> text;
        bench::BenchContext().files.Open(files.text, OpenMode::kRead, &text);
        MemoryFile collection;
        RunResult read;
        read.problems = ReadNukaNukaText(collection, *text, 0).problems;
        return read;
      },
      files.text, kNukaNukaSlots);
}
BENCHMARK(BM_ReadNukaNukaText)->Unit(benchmark::kMillisecond);

void BM_PlainReadOfTheLargeText(benchmark::State& state) {
  bench::MeasurePlainRead(state, Large().text);
}
BENCHMARK(BM_PlainReadOfTheLargeText)->Unit(benchmark::kMillisecond);

// The shared line reader alone over the same text: the floor under the scan.
void BM_LinesOfTheLargeText(benchmark::State& state) {
  bench::MeasureLineReading(state, Large().text);
}
BENCHMARK(BM_LinesOfTheLargeText)->Unit(benchmark::kMillisecond);

struct CollectionFiles {
  test::TempDir dir;
  std::string settings = dir.File("zebconv.ini");
  std::string collection = dir.File("full.nuk");
  std::string text = dir.File("full.txt");
  CollectionFiles() { test::WriteBytes(collection, FullCollection()); }
};

// range(0): the flag word; 0x11 the defaults, 0x16 the longest lines
// (full-width, ruled).
void BM_NukaNukaToText(benchmark::State& state) {
  CollectionFiles files;
  WriteOptions(files.settings, state.range(0));
  bench::MeasureAppendingRun(
      state, [&] { return NukaNukaToText(bench::BenchContext(), files.settings, files.collection, files.text); },
      files.collection, files.text, kNukaNukaSlots);
}
BENCHMARK(BM_NukaNukaToText)->Arg(0x11)->Arg(0x16)->Unit(benchmark::kMillisecond);

void BM_PlainReadOfTheCollection(benchmark::State& state) {
  CollectionFiles files;
  bench::MeasurePlainRead(state, files.collection);
}
BENCHMARK(BM_PlainReadOfTheCollection);

// The text that the run writes, read plainly: what `cp` of it costs at least.
void BM_PlainReadOfTheWrittenText(benchmark::State& state) {
  CollectionFiles files;
  WriteOptions(files.settings, state.range(0));
  NukaNukaToText(bench::BenchContext(), files.settings, files.collection, files.text);
  bench::MeasurePlainRead(state, files.text);
}
BENCHMARK(BM_PlainReadOfTheWrittenText)->Arg(0x11)->Arg(0x16)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zeb

BENCHMARK_MAIN();
