// The two ZOLMAR runs on large inputs, each beside a plain buffered read of
// the same file, the limit they are measured against:
// - TextToZolmar on a 100 MB text that is mostly lines of other text, with
//   100 problems at its end;
// - ZolmarToText of a full collection of 100 problems.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "bench_runs.h"
#include "test_files.h"
#include "zolmar/zolmar_file.h"
#include "zolmar/zolmar_reader.h"
#include "zolmar/zolmar_runs.h"

namespace zeb {
namespace {

constexpr std::size_t kTextSize = 100u << 20;

// Lines that are no grid rows, of the kinds a collector's text holds: prose
// that its first byte rules out, comments, indented notes, and the headers of
// this system's own text and of published grid files, which begin like a row
// but hold too few cell characters in their window.
const char* const kOtherLines[] = {
    "\x82\xb1\x82\xea\x82\xcd\x96\xe2\x91\xe8\x82\xc5\x82\xcd\x82\xa0\x82\xe8\x82\xdc\x82\xb9"
    "\x82\xf1\x81\x42 Notes on this week's puzzles.",  // これは問題ではありません。
    "*ZOLMAR \x96\xe2\x91\xe8\x94\xd4\x8d\x86" "042",  // *ZOLMAR 問題番号042
    "# a comment line of the kind a collector keeps beside the grids",
    "\x81\x9c\x8f\x89\x8b\x89\x82\xa9\x82\xe7\x8f\xe3\x8b\x89\x82\xdc\x82\xc5\x81"
    "\x41\x8f\x87\x82\xc9\x95\xc0\x82\xd7\x82\xc4\x82\xa0\x82\xe8\x82\xdc\x82\xb7",
    // ●初級から上級まで、順に並べてあります
    "Grid 17",  // six cell characters
    "\tSolved on Sunday; checked twice.",
};

std::string Problems() {
  std::mt19937 random(3);
  std::uniform_int_distribution<int> digit(0, 9);
  std::string problems;
  for (int p = 0; p < kZolmarSlots; ++p) {
    problems += "\r\n";
    for (int r = 0; r < 9; ++r) {
      for (int c = 0; c < 9; ++c) problems += static_cast<char>('0' + digit(random));
      problems += "\r\n";
    }
  }
  return problems;
}

std::string LargeText() {
  const std::string problems = Problems();
  std::string text;
  text.reserve(kTextSize);
  for (std::size_t n = 0; text.size() + problems.size() < kTextSize; ++n)
    text += std::string(kOtherLines[n % std::size(kOtherLines)]) + "\r\n";
  return text + problems;
}

test::Bytes FullCollection() {
  std::mt19937 random(5);
  static const std::uint8_t kValues[] = {0, 1, 5, 9, 11, 15, 19, 21, 25, 29};
  std::uniform_int_distribution<int> pick(0, std::size(kValues) - 1);
  test::Bytes bytes(kZolmarHeader.begin(), kZolmarHeader.end());
  for (int p = 0; p < kZolmarSlots; ++p) {
    bytes.insert(bytes.end(), {7, 0});
    for (int i = 0; i < kZolmarCells; ++i) bytes.push_back(kValues[pick(random)]);
  }
  return bytes;
}

void WriteOptions(const std::string& settings, std::int64_t flags) {
  std::string text = "[ZolmarTextOut]\r\n";
  const char* const keys[] = {"Hankaku", "Keisen", "Kuuhaku", "Zero", "Mondai", "Suuji"};
  for (int bit = 0; bit < 6; ++bit)
    text += std::string(keys[bit]) + "=" + ((flags >> bit) & 1 ? "1" : "0") + "\r\n";
  test::WriteText(settings, text);
}

struct LargeTextFiles {
  test::TempDir dir;
  std::string settings = dir.File("zebconv.ini");
  std::string text = dir.File("large.txt");
  std::string collection = dir.File("large.zol");
  LargeTextFiles() { test::WriteText(text, LargeText()); }
};

LargeTextFiles& Large() {
  static LargeTextFiles files;
  return files;
}

void BM_TextToZolmar(benchmark::State& state) {
  LargeTextFiles& files = Large();
  bench::MeasureTextScan(
      state, [&] { return TextToZolmar(bench::BenchContext(), files.settings, files.collection, files.text); },
      files.text, kZolmarSlots);
}
BENCHMARK(BM_TextToZolmar)->Unit(benchmark::kMillisecond);

// The scan alone: the run without creating and installing the collection,
// whose sync costs a few milliseconds whatever the text.
void BM_ReadZolmarText(benchmark::State& state) {
  LargeTextFiles& files = Large();
  bench::MeasureTextScan(
      state,
      [&] {
        std::unique_ptr<File> text = bench::OpenForReading(files.text);
        MemoryFile collection;
        RunResult read;
        read.problems = ReadZolmarText(collection, *text, 0).problems;
        return read;
      },
      files.text, kZolmarSlots);
}
BENCHMARK(BM_ReadZolmarText)->Unit(benchmark::kMillisecond);

void BM_PlainReadOfTheLargeText(benchmark::State& state) {
  bench::MeasurePlainRead(state, Large().text);
}
BENCHMARK(BM_PlainReadOfTheLargeText)->Unit(benchmark::kMillisecond);

void BM_LinesOfTheLargeText(benchmark::State& state) {
  bench::MeasureLineReading(state, Large().text);
}
BENCHMARK(BM_LinesOfTheLargeText)->Unit(benchmark::kMillisecond);

struct CollectionFiles {
  test::TempDir dir;
  std::string settings = dir.File("zebconv.ini");
  std::string collection = dir.File("full.zol");
  std::string text = dir.File("full.txt");
  CollectionFiles() { test::WriteBytes(collection, FullCollection()); }
};

// range(0): the flag word; 0x01 the defaults, 0x22 the longest lines
// (full-width, ruled, letters).
void BM_ZolmarToText(benchmark::State& state) {
  CollectionFiles files;
  WriteOptions(files.settings, state.range(0));
  bench::MeasureAppendingRun(
      state, [&] { return ZolmarToText(bench::BenchContext(), files.settings, files.collection, files.text); },
      files.collection, files.text, kZolmarSlots);
}
BENCHMARK(BM_ZolmarToText)->Arg(0x01)->Arg(0x22)->Unit(benchmark::kMicrosecond);

void BM_PlainReadOfTheCollection(benchmark::State& state) {
  CollectionFiles files;
  bench::MeasurePlainRead(state, files.collection);
}
BENCHMARK(BM_PlainReadOfTheCollection)->Unit(benchmark::kMicrosecond);

// The text that one run writes, read plainly: what `cp` of it costs at least.
void BM_PlainReadOfTheWrittenText(benchmark::State& state) {
  CollectionFiles files;
  WriteOptions(files.settings, state.range(0));
  ZolmarToText(bench::BenchContext(), files.settings, files.collection, files.text);
  bench::MeasurePlainRead(state, files.text);
}
BENCHMARK(BM_PlainReadOfTheWrittenText)->Arg(0x01)->Arg(0x22)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zeb

BENCHMARK_MAIN();
