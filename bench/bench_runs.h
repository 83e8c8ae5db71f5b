#pragma once
// What the benchmarks of the conversion runs share: the plain buffered read
// that each run is measured against, and the measuring loops of the two
// directions.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "collection/run_result.h"
#include "platform/posix_file_system.h"
#include "settings/run_context.h"
#include "text/text_line.h"

namespace zeb::bench {

// The context the runs are measured in: the real disk, as the programs use it.
inline RunContext& BenchContext() {
  static PosixFileSystem files;
  static TerminalServices services(files.StandardError());
  static RunContext context{files, services, {}, {}};
  return context;
}

// The size of the file at `path`, or -1.
inline FileOffset FileSize(const std::string& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  return error ? -1 : static_cast<FileOffset>(size);
}

// `path` opened for reading.
inline std::unique_ptr<File> OpenForReading(const std::string& path) {
  std::unique_ptr<File> file;
  BenchContext().files.Open(path, OpenMode::kRead, &file);
  return file;
}

// Reads the whole file through a 64 KiB buffer and returns its size.
inline std::size_t PlainRead(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return 0;
  static char buffer[64 * 1024];
  std::size_t total = 0;
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) total += got;
  std::fclose(file);
  return total;
}

inline void SetBytesOfFile(benchmark::State& state, const std::string& path) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * FileSize(path)));
}

inline void MeasurePlainRead(benchmark::State& state, const std::string& path) {
  for (auto _ : state) benchmark::DoNotOptimize(PlainRead(path));
  SetBytesOfFile(state, path);
}

// The shared line reader alone over `path`: the floor under every text scan.
inline void MeasureLineReading(benchmark::State& state, const std::string& path) {
  char line[kLineBufferSize];
  for (auto _ : state) {
    std::unique_ptr<File> text = OpenForReading(path);
    long lines = 0;
    while (ReadTextLine(*text, line) > 0) ++lines;
    benchmark::DoNotOptimize(lines);
  }
  SetBytesOfFile(state, path);
}

// A run that reads `text` and must find `problems` problems in it.
template <typename Run>
void MeasureTextScan(benchmark::State& state, Run run, const std::string& text, int problems) {
  for (auto _ : state) {
    const RunResult result = run();
    if (result.problems != problems) state.SkipWithError("not every problem was read");
  }
  SetBytesOfFile(state, text);
}

// A run that appends the `problems` problems of `collection` to `text`: bytes
// per second of the collection, and the text's growth as "text MB/s".
template <typename Run>
void MeasureAppendingRun(benchmark::State& state, Run run, const std::string& collection,
                         const std::string& text, int problems) {
  std::int64_t written = 0;
  for (auto _ : state) {
    const FileOffset before = FileSize(text);
    const RunResult result = run();
    if (result.problems != problems) state.SkipWithError("not every problem was written");
    const FileOffset after = FileSize(text);
    written += after - std::max<FileOffset>(before, 0);
    // The run appends, as a user's text grows; now and then it starts afresh.
    if (after > (64 << 20)) {
      state.PauseTiming();
      std::remove(text.c_str());
      state.ResumeTiming();
    }
  }
  SetBytesOfFile(state, collection);
  state.counters["text MB/s"] =
      benchmark::Counter(static_cast<double>(written) / 1e6, benchmark::Counter::kIsRate);
}

}  // namespace zeb::bench
