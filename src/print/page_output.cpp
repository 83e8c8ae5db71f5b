#include "print/page_output.h"

#include <algorithm>
#include <array>
#include <optional>

#include "collection/collection_runs.h"
#include "nukanuka/nukanuka_file.h"
#include "nukanuka/nukanuka_writer.h"
#include "platform/file_system.h"
#include "print/page_placement.h"
#include "print/print_abort.h"
#include "print/problem_size.h"
#include "zolmar/zolmar_file.h"
#include "zolmar/zolmar_writer.h"

namespace zeb {
namespace {

// One puzzle kind as the page output sees it: how many slots, the size of the
// problem in a slot (nothing for a slot to skip), and how to draw it.
class PrintableCollection {
 public:
  virtual ~PrintableCollection() = default;
  virtual int SlotCount() const = 0;
  virtual std::optional<TextBlockSize> Measure(File& file, int slot) = 0;
  virtual void Draw(TextSink& sink, File& file, int slot) = 0;
};

class ZolmarCollection : public PrintableCollection {
 public:
  explicit ZolmarCollection(ZolmarTextFlags flags) : flags_(flags) {}
  int SlotCount() const override { return kZolmarSlots; }
  std::optional<TextBlockSize> Measure(File& file, int slot) override {
    // Reading the whole slot first keeps a slot whose cells are cut short from
    // leaving a blank block where the writer then draws nothing.
    ZolmarProblem problem;
    if (!ReadZolmarSlot(file, slot, problem)) return std::nullopt;
    return ZolmarTextBlockSize(flags_);
  }
  void Draw(TextSink& sink, File& file, int slot) override { WriteZolmarSlot(sink, file, slot, flags_); }

 private:
  ZolmarTextFlags flags_;
};

class NukaNukaCollection : public PrintableCollection {
 public:
  explicit NukaNukaCollection(NukaNukaTextFlags flags) : flags_(flags) {}
  int SlotCount() const override { return kNukaNukaSlots; }
  std::optional<TextBlockSize> Measure(File& file, int slot) override {
    NukaNukaProblem problem;
    if (!ReadNukaNukaRecordHeader(file, slot, problem) || problem.presence == 0) return std::nullopt;
    // The writer draws nothing for these, so they take no room either.
    if (problem.width > kNukaNukaMaxWidth) return std::nullopt;
    if (problem.width > 0 && problem.height > 0 && !FirstRowReadable(file, slot, problem.width))
      return std::nullopt;
    return NukaNukaTextBlockSize(flags_, problem.width, problem.height);
  }
  void Draw(TextSink& sink, File& file, int slot) override { WriteNukaNukaSlot(sink, file, slot, flags_); }

 private:
  static bool FirstRowReadable(File& file, int slot, int width) {
    std::array<char, kNukaNukaMaxWidth> row;
    return SeekNukaNukaSlot(file, slot) &&
           file.Seek(kNukaNukaRecordHeaderSize, SeekOrigin::kCurrent) >= 0 &&
           file.Read(row.data(), width) == width;
  }

  NukaNukaTextFlags flags_;
};

bool Cancelled(const PumpEvents& pump) {
  if (pump) pump();
  return PrintAbortFlag != 0;
}

// Sets the surface's text to the largest size at which `size` fits the page
// whole, header included. A surface that cannot scale keeps its size.
void ScaleTextToFit(DrawingSurface& surface, const TextBlockSize& size) {
  const auto fits = [&] {
    return size.lineBytes * surface.AverageCharWidth() <= surface.PageWidth() &&
           (size.gridLines + 1) * surface.LineAdvance() <= surface.PageHeight();
  };
  const double widthFactor = double(surface.PageWidth()) / (size.lineBytes * surface.AverageCharWidth());
  const double heightFactor = double(surface.PageHeight()) / ((size.gridLines + 1) * surface.LineAdvance());
  // Metrics round to whole device units, so the first guess may miss by a
  // little; each try is a few percent smaller.
  double factor = std::min(widthFactor, heightFactor);
  for (int attempt = 0; attempt < 200 && factor > 0; ++attempt, factor *= 0.98) {
    if (!surface.ScaleText(factor)) return;
    if (fits()) return;
  }
}

// The slot loop of both kinds.
void PlaceProblems(DrawingSurface& surface, File& file, PrintableCollection& collection,
                   const PumpEvents& pump, PageOutputResult& result) {
  const int lineHeight = surface.LineAdvance();
  const int charWidth = surface.AverageCharWidth();
  PagePlacement placement(lineHeight, charWidth);
  for (int slot = 0; slot < collection.SlotCount(); ++slot) {
    const std::optional<TextBlockSize> size = collection.Measure(file, slot);
    if (!size) continue;
    const ProblemBlock block{size->lineBytes * charWidth, size->gridLines * lineHeight};
    // A problem larger than a page would be cut at its edge: it gets a page of
    // its own, in smaller type. A record without cells draws nothing, however
    // many rows it claims.
    const bool drawsSomething = size->lineBytes > 0;
    const bool scaled =
        drawsSomething && !placement.FitsOnAPage(block, surface.PageWidth(), surface.PageHeight());
    const Placement at = scaled ? placement.PlaceOnOwnPage()
                                : placement.Place(block, surface.PageWidth(), surface.PageHeight());
    if (at.breakPage) {
      if (!surface.NewPage()) {
        result.end = PageOutputEnd::kPageRefused;
        return;
      }
      ++result.pages;
      if (Cancelled(pump)) {
        result.end = PageOutputEnd::kCancelled;
        return;
      }
    }
    if (scaled) ScaleTextToFit(surface, *size);
    {
      SurfaceTextSink sink(surface, at.x, at.y);
      collection.Draw(sink, file, slot);
    }
    ++result.run.problems;
    if (scaled) {
      surface.ScaleText(1.0);
    } else {
      placement.Advance(block);
    }
    if (Cancelled(pump)) {
      result.end = PageOutputEnd::kCancelled;
      return;
    }
  }
}

PageOutputResult PrintPages(DrawingSurface& surface, const std::string& collectionPath,
                            const RunResult& upgraded, bool inCurrentLayout,
                            PrintableCollection& collection, const PumpEvents& pump) {
  PageOutputResult result;
  if (!upgraded.ok()) {
    result.run = upgraded;
    return result;
  }
  // A collection that the upgrade could not bring to the current layout would
  // print as garbage.
  if (!inCurrentLayout) {
    result.run = {RunOutcome::kCannotUpgrade, 0, collectionPath, {}, {}};
    return result;
  }
  const std::unique_ptr<File> file = OpenFile(collectionPath, OpenMode::kRead);
  if (!file) {
    result.run = {RunOutcome::kCannotOpenCollection, 0, collectionPath, LastFileError()};
    return result;
  }
  PlaceProblems(surface, *file, collection, pump, result);
  return result;
}

}  // namespace

PageOutputResult PrintZolmarPages(DrawingSurface& surface, std::string settingsPath,
                                  std::string collectionPath, const PumpEvents& pump) {
  const ZolmarTextFlags flags = ReadZolmarTextFlags(settingsPath);
  CollectionLock lock(collectionPath);
  const RunResult upgraded = UpgradeZolmarFile(settingsPath, collectionPath);
  lock.Take();
  ZolmarCollection collection(flags);
  return PrintPages(surface, collectionPath, upgraded, IsZolmarVersion2File(collectionPath),
                    collection, pump);
}

PageOutputResult PrintNukaNukaPages(DrawingSurface& surface, std::string settingsPath,
                                    std::string collectionPath, const PumpEvents& pump) {
  const NukaNukaTextFlags flags = ReadNukaNukaTextFlags(settingsPath);
  CollectionLock lock(collectionPath);
  const RunResult upgraded = UpgradeNukaNukaFile(settingsPath, collectionPath);
  lock.Take();
  NukaNukaCollection collection(flags);
  return PrintPages(surface, collectionPath, upgraded, IsNukaNukaVersion2File(collectionPath),
                    collection, pump);
}

}  // namespace zeb
