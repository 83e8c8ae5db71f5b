// The collection window:
// - a full ZOLMAR collection (100 problems) opened, drawn and usable (target
//   100 ms), and with every verdict found (target 300 ms);
// - 50 NukaNuka problems of 100×100: every thumbnail drawn (target 300 ms),
//   and the slot list scrolled by a page and repainted (target 16 ms);
// - a delete, an undo, a paste and a copy, each on disk (target 20 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QListView>
#include <QScrollBar>
#include <fstream>
#include <memory>
#include <sstream>

#include "kinds/kinds.h"
#include "nukanuka/nukanuka_file.h"
#include "platform/memory_file_system.h"
#include "platform/posix_file_system.h"
#include "recording_services.h"
#include "test_files.h"
#include "viewer/collection_window.h"
#include "zolmar/zolmar_file.h"

namespace zeb {
namespace {

using Bytes = std::vector<std::uint8_t>;

// 100 ZOLMAR problems: the first rows of a classic grid turned by the slot,
// so that each is a problem of its own with one solution.
Bytes FullZolmarCollection() {
  const char* grid = "003020600900305001001806400008102900700000008006708200002609500800203009005010300";
  Bytes bytes(kZolmarHeader.begin(), kZolmarHeader.end());
  for (int slot = 0; slot < kZolmarSlots; ++slot) {
    bytes.push_back(7);
    bytes.push_back(0);
    for (int cell = 0; cell < kZolmarCells; ++cell) {
      const int digit = grid[cell] - '0';
      // Renaming the digits keeps the solution unique and makes the grids differ.
      bytes.push_back(static_cast<std::uint8_t>(digit == 0 ? 0 : (digit - 1 + slot) % 9 + 1));
    }
  }
  return bytes;
}

// The numbers of a made 100×100 wall puzzle of bench/data as a record.
Bytes WallRecord(const std::string& name) {
  std::ifstream in(std::string(ZEBCONV_BENCH_DATA_DIR) + "/" + name);
  std::string line;
  std::getline(in, line);  // what the file is
  Bytes cells;
  int height = 0, width = 0;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    width = static_cast<int>(line.size());
    ++height;
    for (const char c : line) cells.push_back(c == '#' || c == '.' ? 0 : static_cast<std::uint8_t>(c - '0'));
  }
  Bytes record(4 + cells.size());
  record[0] = 1;
  record[2] = static_cast<std::uint8_t>(width);
  record[3] = static_cast<std::uint8_t>(height);
  std::copy(cells.begin(), cells.end(), record.begin() + 4);
  return record;
}

Bytes BigNukaNukaCollection() {
  const Bytes first = WallRecord("wall-100x100-11.txt"), second = WallRecord("wall-100x100-13.txt");
  Bytes bytes(kNukaNukaHeader.begin(), kNukaNukaHeader.end());
  for (int slot = 0; slot < kNukaNukaSlots; ++slot) {
    const Bytes& record = slot % 2 ? second : first;
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  return bytes;
}

struct Memory {
  MemoryFileSystem files;
  RecordingServices services;
  RunContext context{files, services, {}, {}};
  Memory() { files.AddDirectory("/c"); }
};

std::unique_ptr<viewer::CollectionWindow> Shown(Memory& memory, const std::string& path) {
  const KindDescription& kind = DescriptionOf(path.ends_with(".nuk") ? kKindNukaNuka : kKindZolmar);
  auto window = std::make_unique<viewer::CollectionWindow>(memory.context, kind, "/c/zebconv.ini", path);
  window->resize(1000, 700);
  if (!window->Open()) return nullptr;
  window->show();
  return window;
}

// From 表示 to the window drawn: the collection read, the slots laid out and
// the visible thumbnails and the board painted.
void BM_OpenFullZolmar(benchmark::State& state) {
  Memory memory;
  memory.files.SetContents("/c/full.zol", FullZolmarCollection());
  for (auto _ : state) {
    auto window = Shown(memory, "/c/full.zol");
    // Drawn whole, as the screen would show it.
    benchmark::DoNotOptimize(window->grab());
    state.PauseTiming();
    window->editor().model().verdicts().Cancel();
    window.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenFullZolmar)->Unit(benchmark::kMillisecond);

void BM_AllVerdictsFullZolmar(benchmark::State& state) {
  Memory memory;
  memory.files.SetContents("/c/full.zol", FullZolmarCollection());
  for (auto _ : state) {
    auto window = Shown(memory, "/c/full.zol");
    window->editor().model().verdicts().Wait();
    QCoreApplication::processEvents();
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AllVerdictsFullZolmar)->Unit(benchmark::kMillisecond);

// Every thumbnail of 50 problems of 100×100, as the list asks for them.
void BM_ThumbnailsBigNukaNuka(benchmark::State& state) {
  const viewer::CollectionSlots held(DescriptionOf(kKindNukaNuka), BigNukaNukaCollection());
  for (auto _ : state) {
    state.PauseTiming();
    auto model = std::make_unique<viewer::CollectionModel>();
    model->SetSlots(held);
    model->verdicts().Cancel();
    model->verdicts().Wait();
    state.ResumeTiming();
    for (int slot = 0; slot < model->rowCount(); ++slot)
      benchmark::DoNotOptimize(model->data(model->index(slot), Qt::DecorationRole));
    state.PauseTiming();
    model.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ThumbnailsBigNukaNuka)->Unit(benchmark::kMillisecond);

// A page down the slot list and its repaint, the thumbnails drawn already.
void BM_ScrollBigNukaNuka(benchmark::State& state) {
  Memory memory;
  memory.files.SetContents("/c/big.nuk", BigNukaNukaCollection());
  auto window = Shown(memory, "/c/big.nuk");
  window->editor().model().verdicts().Cancel();
  QScrollBar* bar = window->slotList()->verticalScrollBar();
  QWidget* viewport = window->slotList()->viewport();
  for (int value = bar->minimum(); value <= bar->maximum(); value += bar->pageStep()) {
    bar->setValue(value);
    benchmark::DoNotOptimize(viewport->grab());
  }
  int value = 0;
  for (auto _ : state) {
    value = value + bar->pageStep() > bar->maximum() ? 0 : value + bar->pageStep();
    bar->setValue(value);
    benchmark::DoNotOptimize(viewport->grab());
  }
}
BENCHMARK(BM_ScrollBigNukaNuka)->Unit(benchmark::kMillisecond);

// The keeper's changes on a real disk, each installed whole (synced).
void BM_ChangesOnDisk(benchmark::State& state, int change) {
  test::TempDir root;
  const std::string path = root.File("full.zol");
  test::WriteBytes(path, FullZolmarCollection());
  PosixFileSystem files;
  RecordingServices services;
  RunContext context{files, services, {}, {}};
  viewer::CollectionWindow window(context, DescriptionOf(kKindZolmar), root.File("zebconv.ini"), path);
  if (!window.Open()) return;
  window.editor().model().verdicts().Cancel();
  window.SelectSlot(3);
  QApplication::clipboard()->setText(QStringLiteral(
      "003020600900305001001806400008102900700000008006708200002609500800203009005010300"));
  services.answers.clear();
  for (auto _ : state) {
    switch (change) {
      case 0:  // delete, then undo: two installs
        window.DeleteSlot();
        window.editor().undoStack().undo();
        break;
      case 1:  // delete, paste into the slot emptied, two undos: four installs
        window.DeleteSlot();
        window.PasteSlot();
        window.editor().undoStack().undo();
        window.editor().undoStack().undo();
        break;
      case 2:
        window.CopySlot();
        break;
    }
  }
}
BENCHMARK_CAPTURE(BM_ChangesOnDisk, delete_and_undo, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChangesOnDisk, delete_paste_and_two_undos, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChangesOnDisk, copy, 2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zeb

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
