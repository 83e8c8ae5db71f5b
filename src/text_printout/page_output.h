#pragma once
// The page output: every problem of a collection placed on the pages of a
// started document, side by side in rows, a new page when the next one does not
// fit, each drawn by its kind's text writer.

#include <functional>
#include <string>

#include "collection/kind_description.h"
#include "collection/run_result.h"
#include "settings/run_context.h"
#include "surface/drawing_surface.h"

namespace zeb {

// Called after each problem and each page break, before the context's
// printAbortFlag is read:
// the print job lets its event loop run there, so that a click on the cancel
// button is seen.
using PumpEvents = std::function<void()>;

enum class PageOutputEnd {
  kLastSlot,     // every slot was looked at
  kCancelled,    // the context's printAbortFlag was raised
  kPageRefused,  // the surface refused a new page
};

struct PageOutputResult {
  // kDone with `problems` the number drawn, or why the collection was not read
  // (then nothing was drawn).
  RunResult run;
  int pages = 1;  // pages begun: the first one and one per page break
  PageOutputEnd end = PageOutputEnd::kLastSlot;
};

// Upgrades the collection of `kind`, then draws every problem on `surface`,
// whose document the caller has started and ends (the last page included),
// with the output options of the kind's TextOut section. A collection that
// cannot be read draws nothing; an empty or unreadable slot is skipped without
// a trace.
PageOutputResult PrintPages(const RunContext& context, const KindDescription& kind,
                            DrawingSurface& surface, std::string settingsPath,
                            std::string collectionPath, const PumpEvents& pump = {});

}  // namespace zeb
