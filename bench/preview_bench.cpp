// The output preview: building its lines, filling the dialog's fields, and one
// option click as the user makes it (options rebuilt from the checks, captions,
// enabling, preview). A click runs inside the click handler, so it must stay
// far below what a user could notice.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <array>
#include <string>

#include "dialogs/dialog_template.h"
#include "kinds/kinds.h"
#include "platform/posix_file_system.h"
#include "preview/preview_lines.h"
#include "test_files.h"
#include "ui/image/cimage_dialog.h"
#include "ui/image/image_preview.h"

namespace zeb {
namespace {

constexpr unsigned kZolmarFullRuled = 0x02 | 0x04 | 0x20;    // the longest ZOLMAR lines
constexpr unsigned kNukaNukaFullRuled = 0x02 | 0x04 | 0x10;  // the longest lines of all

void BM_PreviewLines(benchmark::State& state) {
  const auto kind = static_cast<PuzzleKind>(state.range(0));
  const unsigned bits = kind == kKindZolmar ? kZolmarFullRuled : kNukaNukaFullRuled;
  for (auto _ : state) benchmark::DoNotOptimize(PreviewLines(DescriptionOf(kind), bits));
}
BENCHMARK(BM_PreviewLines)->Arg(kKindZolmar)->Arg(kKindNukaNuka);

// A dialog on defaults: no settings file in a fresh directory.
struct OpenDialog {
  test::TempDir dir;
  std::string settings = dir.File("zebconv.ini");
  PosixFileSystem files;
  CImageDialog dialog;
  std::array<QLabel*, kPreviewLineCount> preview{};  // the dialog's lines, by their names
  explicit OpenDialog(PuzzleKind kind) : dialog(nullptr, files, kind, settings) {
    dialog.show();
    QApplication::processEvents();
    for (int k = 0; k < kPreviewLineCount; ++k)
      preview[static_cast<size_t>(k)] = dialog.findChild<QLabel*>(QStringLiteral("preview%1").arg(k + 1));
  }
};

void BM_FillPreview(benchmark::State& state) {
  const auto kind = static_cast<PuzzleKind>(state.range(0));
  OpenDialog open(kind);
  const unsigned bits = kind == kKindZolmar ? kZolmarFullRuled : kNukaNukaFullRuled;
  unsigned other = 0x01;  // alternate, so that every call really changes the texts
  for (auto _ : state) {
    FillPreview(open.preview, DescriptionOf(kind), bits);
    FillPreview(open.preview, DescriptionOf(kind), other);
  }
  state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_FillPreview)->Arg(kKindZolmar)->Arg(kKindNukaNuka);

// The click that changes the most: the layout, which re-captions the blank (and
// wall) captions, greys or enables a pair, and redraws every line. With
// range(1), the repaint of the dialog that follows is included.
void BM_OptionClick(benchmark::State& state) {
  const auto kind = static_cast<PuzzleKind>(state.range(0));
  const bool repaint = state.range(1) != 0;
  OpenDialog open(kind);
  DialogItemAs<QAbstractButton>(open.dialog, 173)->click();  // ruled: 13 lines to draw
  QAbstractButton* halfWidth = DialogItemAs<QAbstractButton>(open.dialog, 171);
  QAbstractButton* fullWidth = DialogItemAs<QAbstractButton>(open.dialog, 172);
  bool full = false;
  for (auto _ : state) {
    full = !full;
    (full ? fullWidth : halfWidth)->click();
    if (repaint) open.dialog.repaint();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OptionClick)
    ->Args({kKindZolmar, 0})
    ->Args({kKindNukaNuka, 0})
    ->Args({kKindZolmar, 1})
    ->Args({kKindNukaNuka, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zeb

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
