#include "text_printout/page_output.h"

#include <algorithm>
#include <optional>

#include "collection/collection_runs.h"
#include "platform/file_system.h"
#include "text_printout/page_placement.h"
#include "collection/kind_description.h"

namespace zeb {
namespace {

bool Cancelled(const RunContext& context, const PumpEvents& pump) {
  if (pump) pump();
  return context.printAbortFlag.raised();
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

// The slot loop.
void PlaceProblems(const RunContext& context, DrawingSurface& surface, File& file,
                   const KindDescription& kind, unsigned flags, const PumpEvents& pump,
                   PageOutputResult& result) {
  const int lineHeight = surface.LineAdvance();
  const int charWidth = surface.AverageCharWidth();
  PagePlacement placement(lineHeight, charWidth);
  for (int slot = 0; slot < kind.slotCount; ++slot) {
    const std::optional<TextBlockSize> size = kind.measureSlot(file, slot, flags);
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
      if (Cancelled(context, pump)) {
        result.end = PageOutputEnd::kCancelled;
        return;
      }
    }
    if (scaled) ScaleTextToFit(surface, *size);
    {
      SurfaceTextSink sink(surface, at.x, at.y);
      kind.writeSlot(sink, file, slot, flags);
    }
    ++result.run.problems;
    if (scaled) {
      surface.ScaleText(1.0);
    } else {
      placement.Advance(block);
    }
    if (Cancelled(context, pump)) {
      result.end = PageOutputEnd::kCancelled;
      return;
    }
  }
}

}  // namespace

PageOutputResult PrintPages(const RunContext& context, const KindDescription& kind,
                            DrawingSurface& surface, std::string settingsPath,
                            std::string collectionPath, const PumpEvents& pump) {
  const unsigned flags = kind.readTextFlags(context, settingsPath);
  // A missing collection prints as an empty one; one that the upgrade could
  // not bring to the current layout is refused, never printed as garbage.
  ReadCollection read =
      OpenCollectionForReading(context, kind, settingsPath, collectionPath, MissingCollection::kMadeEmpty);
  PageOutputResult result;
  result.run = read.result;
  if (!read.result.ok()) return result;
  MemoryFile file(std::move(read.bytes));
  PlaceProblems(context, surface, file, kind, flags, pump, result);
  return result;
}

}  // namespace zeb
